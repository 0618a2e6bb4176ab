/*
 * Answers questions about the machine from Linux and SDL, letting a value in `Override` come first
 * where one is set. Requests such as vibration are passed on as signals for others to hear.
 * Overrides are read at each call, so a change counts at once.
 */
#include "engine/device/device.hpp"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/statvfs.h>

#include <algorithm>

#include "engine/core/fresh_start.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_system.hpp"
#include "engine/storage/user_folders.hpp"

namespace engine::Device {

bool IsAudioFile(const std::string& path) {
    constexpr std::string_view kExtensions[] = {".mp3", ".ogg", ".oga", ".opus", ".flac", ".wav"};
    // Checked apart from the extension, so ".cover.mp3" is refused.
    const bool hidden = FileNameOf(path).starts_with('.');
    return !hidden && std::ranges::count(kExtensions, ToLowerAscii(ExtensionOf(path))) > 0;
}

Overrides& Override() {
    static Overrides overrides;
    return overrides;
}

namespace {
const bool kFresh = FreshStart::Add([] { Override() = {}; });
}

std::string Model() {
    // The kernel ends the name with a newline, which would otherwise stay in it. A missing file
    // and a blank name both lead to "Linux".
    const std::string name(Trim(ReadFile("/sys/class/dmi/id/product_name").value_or("")));
    return name.empty() ? "Linux" : name;
}

bool HasStoragePermission() { return Override().storagePermission.value_or(true); }

void RequestStoragePermission() {
    // Comes before the signal, so that a listener that asks `HasStoragePermission` already hears
    // yes, even after an override of false.
    Override().storagePermission.reset();
    StoragePermissionGranted();
}

int64_t FreeDiskMegabytes() {
    if (Override().freeDiskMegabytes) return *Override().freeDiskMegabytes;
    struct statvfs disk {};
    if (statvfs(DataFolder::Path().c_str(), &disk) != 0) return 0;
    // The product is taken before the shift: free blocks times block size gives bytes, and 20 bits
    // down gives units of 1048576. `f_bavail` leaves out blocks reserved for the superuser.
    return static_cast<int64_t>(disk.f_bavail * disk.f_frsize >> 20);
}

int MemoryMegabytes() { return Override().memoryMegabytes.value_or(SDL_GetSystemRAM()); }

bool NetworkReachable() {
    // Tests whether a value is set, not what it is, so an override of false is an answer too.
    if (Override().networkReachable) return *Override().networkReachable;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool anyUp = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) anyUp |= (entry->ifa_flags & IFF_UP) != 0;
    // The list belongs to the caller of `getifaddrs` and must be freed once read.
    freeifaddrs(interfaces);
    return anyUp;
}

int NotchHeight() { return Override().notchHeight.value_or(0); }

std::vector<std::string> ScanAudioFiles() {
    const std::string folder = MusicFolder.Get().empty() ? UserFolders::Music() : MusicFolder.Get();
    // Imported songs are stored by path, and the next run may start in another folder.
    std::vector<std::string> paths = ListFiles(AbsolutePath(folder));
    std::erase_if(paths, [](const std::string& path) { return !IsAudioFile(path); });
    return paths;
}

void Vibrate(int64_t milliseconds) { Vibrated(milliseconds); }

void OpenUrl(const std::string& url) {
    if (url.empty()) return;
    Log::Info("Opening " + url);
    // Stands after the log line, so a diverted address is logged as well.
    if (Override().openUrl) return Override().openUrl(url);
    if (SDL_OpenURL(url.c_str()) != 0) Log::Error(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

}  // namespace engine::Device
