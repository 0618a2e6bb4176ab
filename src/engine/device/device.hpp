#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/storage/settings.hpp"

/// This machine, in the place of a phone.
namespace engine::Device {

/// Empty stands for the user's XDG music folder.
inline const Setting<std::string> MusicFolder{"music_folder", ""};

/// What is set here is answered in place of the machine's own facts.
struct Overrides {
    std::optional<bool> storagePermission;
    std::optional<int64_t> freeDiskMegabytes;
    std::optional<int> memoryMegabytes;
    /// Such as "pt_BR.UTF-8".
    std::optional<std::string> locale;
    std::optional<bool> networkReachable;
    std::optional<int> notchHeight;
    /// Gets the addresses that would go to the browser.
    std::function<void(const std::string&)> openUrl;
};

Overrides& Override();

/// A desktop asks no permission to read files, so it is there from the start, and a request is always granted.
bool HasStoragePermission();
void RequestStoragePermission();
inline Signal<> StoragePermissionGranted;

/// On the data folder's disk.
int64_t FreeDiskMegabytes();
int MemoryMegabytes();

/// The name that the maker gave this machine, or "Linux".
std::string Model();

/// Two capitals, from the locale; "US" if that names no country.
std::string CountryCode();

/// The locale's language by its English name: "Spanish", "ChineseSimplified", "ChineseTraditional". "English" if there
/// is no locale, and "Unknown" for a language that is not listed.
std::string SystemLanguage();

/// Whether any network interface is up. Loopback counts, since a server may run on this machine.
bool NetworkReachable();

/// In pixels; 0 for a screen without a cut-out.
int NotchHeight();

/// The paths of the MP3, Ogg, Opus, FLAC and WAV files at any depth below the music folder, sorted.
std::vector<std::string> ScanAudioFiles();

/// By its extension, as the scan takes it. A hidden file is none.
bool IsAudioFile(const std::string& path);

/// There is no motor: a pulse only raises the signal, with its milliseconds.
void Vibrate(int64_t milliseconds);
inline Signal<int64_t> Vibrated;

/// No part of the machine shows ads by itself, so asking it to hold them back only raises this, with the seconds.
inline Signal<int> OpenAdWaitTimeSet;

/// Opens a web page in the browser. An empty address does nothing.
void OpenUrl(const std::string& url);

}  // namespace engine::Device
