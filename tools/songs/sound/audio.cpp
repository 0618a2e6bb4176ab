#include "songs/sound/audio.hpp"

#include <algorithm>
#include <filesystem>
#include <sndfile.hh>

#include "songs/text.hpp"

namespace songs {
namespace {

void Encode(const Audio& audio, const std::string& path, int format) {
    // The Vorbis encoder takes its working space from the stack, in proportion to each write.
    constexpr size_t kChunkFrames = 4096;
    SndfileHandle file(path, SFM_WRITE, format, 2, kSampleRate);
    double quality = 0.5;
    file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    for (size_t at = 0; at < audio.size(); at += kChunkFrames) {
        const auto count = static_cast<sf_count_t>(std::min(kChunkFrames, audio.size() - at));
        if (file.writef(&audio[at].left, count) != count) Fail("cannot write {}: {}", path, file.strError());
    }
}

}  // namespace

void Amplify(Audio& audio, float gain) {
    for (Frame& frame : audio) frame = frame * gain;
}

void MixInto(Audio& target, const Audio& source, float gain, size_t at) {
    for (size_t i = 0; i < source.size() && at + i < target.size(); ++i) target[at + i] += source[i] * gain;
}

void FadeOut(Audio& audio, double seconds) {
    const size_t length = std::min(Frames(seconds), audio.size());
    for (size_t left = 0; left < length; ++left) {
        Frame& frame = audio[audio.size() - 1 - left];
        frame = frame * (static_cast<float>(left) / static_cast<float>(length));
    }
}

void Save(const Audio& audio, const std::string& path) {
    const std::string draft = path + ".part";
    Encode(audio, draft, path.ends_with(".ogg") ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    std::filesystem::rename(draft, path);
}

}  // namespace songs
