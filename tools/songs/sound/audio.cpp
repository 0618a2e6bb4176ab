/*
 * Edits audio in place and carries it to and from files through libsndfile. A vector of Frame is
 * handed over as interleaved stereo, which relies on Frame being just two adjacent floats.
 * Failures to read or write are thrown.
 */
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

// Must be given the final name: the ".part" of the draft would match no ending and turn everything
// into a wave file.
int FormatFor(const std::string& path) {
    if (path.ends_with(".ogg")) return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    if (path.ends_with(".flac")) return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    if (path.ends_with(".mp3")) return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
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
    // Counts back from the last frame, which becomes silent: a fade of four frames scales them by
    // 0.75, 0.5, 0.25 and 0. A length of zero skips the loop and so the division.
    for (size_t left = 0; left < length; ++left) {
        Frame& frame = audio[audio.size() - 1 - left];
        frame = frame * (static_cast<float>(left) / static_cast<float>(length));
    }
}

// The draft is closed when Encode returns and only then renamed, so a failed encoding leaves an
// earlier file at `path` as it was.
void Save(const Audio& audio, const std::string& path) {
    const std::string draft = path + ".part";
    Encode(audio, draft, FormatFor(path));
    std::filesystem::rename(draft, path);
}

Audio Load(const std::string& path) {
    SndfileHandle file(path);
    if (file.error() != 0) Fail("cannot read {}: {}", path, file.strError());
    if (file.channels() != 2 || file.samplerate() != kSampleRate) Fail("{} is not stereo at {} Hz", path, kSampleRate);
    Audio audio(static_cast<size_t>(file.frames()));
    // Keeps only the frames that were really decoded, in case the file announced more.
    audio.resize(static_cast<size_t>(file.readf(&audio.data()->left, file.frames())));
    return audio;
}

}  // namespace songs
