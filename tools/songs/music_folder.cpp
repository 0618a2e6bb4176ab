#include "songs/music_folder.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "songs/sound/audio.hpp"
#include "songs/text.hpp"

namespace songs {
namespace {

namespace fs = std::filesystem;

/// Long enough for a level, short enough that an import takes a moment.
constexpr double kCutSeconds = 40;

/// Longer than any of our own songs.
constexpr double kLongSeconds = 9 * 60;

Audio Cut(const std::string& path, double seconds) {
    Audio audio = Load(path);
    audio.resize(std::min(audio.size(), Frames(seconds)));
    FadeOut(audio, 2);
    return audio;
}

/// A plucked tune over a steady kick, so that the import finds a beat in it.
Audio Tune(double seconds, double beatsPerMinute) {
    constexpr double kScale[] = {0, 2, 4, 7, 9, 12, 9, 7};
    Audio audio(Frames(seconds));
    const double beat = 60 / beatsPerMinute;
    for (int note = 0; note * beat < seconds; ++note) {
        const size_t at = Frames(note * beat);
        const double pitch = 220 * std::pow(2.0, kScale[note % 8] / 12);
        for (size_t i = 0; i < Frames(beat) && at + i < audio.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const auto kick = static_cast<float>(std::sin(2 * std::numbers::pi * 55 * t) * std::exp(-t * 30));
            const auto pluck = static_cast<float>(std::sin(2 * std::numbers::pi * pitch * t) * std::exp(-t * 6));
            audio[at + i] += Frame{0.5f * kick + 0.3f * pluck, 0.5f * kick + 0.25f * pluck};
        }
    }
    FadeOut(audio, 1);
    return audio;
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) Fail("cannot write {}", path.string());
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

void WriteMusicFolder(const std::string& folder, const std::vector<std::string>& songs) {
    if (songs.size() < 2) Fail("a music folder needs two of our songs");
    const fs::path root(folder);
    fs::remove_all(root);
    fs::create_directories(root / "More");

    Save(Cut(songs[0], kCutSeconds), (root / (fs::path(songs[0]).stem().string() + ".wav")).string());
    Save(Cut(songs[1], kCutSeconds), (root / (fs::path(songs[1]).stem().string() + ".flac")).string());
    Save(Tune(kCutSeconds, 120), (root / "Sunday Drive.mp3").string());
    Save(Tune(kCutSeconds, 96), (root / "More" / "Пена и соль — 海风.ogg").string());
    // The harp is an emoji newer than Debian's fonts, which a player's phone may well have put in a name.
    Save(Tune(kCutSeconds, 108), (root / "夏の海 🌊🎵 mix 🪉.ogg").string());
    Save(Tune(0.4, 120), (root / "blip.wav").string());
    Save(Tune(kLongSeconds, 132), (root / "Long Drift.ogg").string());

    // A Vorbis file under the name of another kind, and a FLAC file cut off near its end.
    fs::copy_file(root / "More" / "Пена и соль — 海风.ogg", root / "really vorbis.mp3");
    const std::string flac = ReadBytes(root / (fs::path(songs[1]).stem().string() + ".flac"));
    WriteBytes(root / "cut short.flac", flac.substr(0, flac.size() * 9 / 10));

    WriteBytes(root / "empty.ogg", "");
    WriteBytes(root / "broken.mp3", std::string("ID3\x04\0\0\0\0\0\x0a", 10) + std::string(3000, '\xff'));
    WriteBytes(root / "notes.wav", "Not a sound at all, only a text with the name of one.\n");
    WriteBytes(root / "cover.png", "\x89PNG\r\n");
    WriteBytes(root / ".hidden.ogg", ReadBytes(root / "blip.wav"));
}

}  // namespace songs
