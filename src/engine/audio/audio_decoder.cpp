/*
 * Decodes a clip's bytes through libsndfile into interleaved floats. `Probe` settles the format
 * before a clip is made; a decoder then reads on from its own position, which `Seek` moves.
 * `ReadStereo` rests on `Read`, so both end alike. Buffers are measured in samples and results in
 * frames.
 */
#include "engine/audio/audio_decoder.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/audio/memory_sound_file.hpp"

namespace engine {
namespace {

constexpr int kLowestSampleRate = 1'000;
constexpr int kHighestSampleRate = 768'000;

/// The share of each further channel in both left and right.
constexpr float kSurroundGain = 0.5f;

/// Stops counting once it is past the limit.
int64_t CountRemainingFrames(const MemorySoundFile& file, int64_t limit) {
    constexpr sf_count_t kChunkFrames = 4096;
    std::vector<float> chunk(kChunkFrames * file.Info().channels);
    int64_t frames = 0;
    while (frames <= limit) {
        const sf_count_t count = sf_readf_float(file.Get(), chunk.data(), kChunkFrames);
        if (count <= 0) break;
        frames += count;
    }
    return frames;
}

}  // namespace

// `m_clip` must be declared before `m_file`, which is opened on the bytes of the clip just moved
// in.
AudioDecoder::AudioDecoder(AudioClipPtr clip)
    : m_clip(std::move(clip)), m_file(std::make_unique<MemorySoundFile>(m_clip->Bytes())) {}

// Defined here because deleting `MemorySoundFile` needs its full type.
AudioDecoder::~AudioDecoder() = default;

std::optional<AudioClip::Format> AudioDecoder::Probe(std::string_view bytes) {
    const MemorySoundFile file(bytes);
    const SF_INFO& info = file.Info();
    if (!file.Get() || info.samplerate < kLowestSampleRate || info.samplerate > kHighestSampleRate) return std::nullopt;

    std::vector<float> firstFrame(info.channels);
    if (sf_readf_float(file.Get(), firstFrame.data(), 1) != 1) return std::nullopt;

    // A stream that was cut short states no length, and an MP3 without an index only guesses at one.
    const auto longest = static_cast<int64_t>(AudioClip::kLongestSeconds) * info.samplerate;
    const bool isMp3 = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
    const bool doubtful = info.frames == SF_COUNT_MAX || (isMp3 && info.frames > longest);
    // The 1 is the frame read above. Counting stops just past the limit, so an overlong stream
    // still gets a length that `OpenBytes` reports as too long.
    return AudioClip::Format{info.samplerate, info.channels,
                             doubtful ? 1 + CountRemainingFrames(file, longest) : info.frames};
}

size_t AudioDecoder::Read(std::span<float> interleaved) {
    if (!m_file->Get() || m_pastEnd) return 0;
    const size_t channels = m_clip->Channels();
    const auto wanted = static_cast<sf_count_t>(interleaved.size() / channels);
    const size_t frames = std::max<sf_count_t>(0, sf_readf_float(m_file->Get(), interleaved.data(), wanted));
    for (float& sample : interleaved.first(frames * channels)) {
        // One infinite or undefined sample would spread through every sum it enters.
        if (!std::isfinite(sample)) sample = 0;
    }
    return frames;
}

size_t AudioDecoder::ReadStereo(std::span<float> interleaved) {
    const size_t channels = m_clip->Channels();
    if (channels == 2) return Read(interleaved);

    // Room for as many frames as fit the output: 1024 stereo samples are 512 frames, or 3072
    // samples of 6 channels.
    m_allChannels.resize(interleaved.size() / 2 * channels);
    const size_t frames = Read(m_allChannels);
    for (size_t i = 0; i < frames; ++i) {
        const auto frame = std::span(m_allChannels).subspan(i * channels, channels);
        const float further = channels > 2 ? kSurroundGain * std::accumulate(frame.begin() + 2, frame.end(), 0.0f) : 0;
        interleaved[2 * i] = frame[0] + further;
        interleaved[2 * i + 1] = frame[channels > 1 ? 1 : 0] + further;
    }
    return frames;
}

void AudioDecoder::Seek(int64_t frame) {
    // A negative frame counts as 0. At or past the stated end, or after a failed seek, reads give
    // nothing until a later seek succeeds.
    m_pastEnd = frame >= m_clip->Frames() || sf_seek(m_file->Get(), std::max<int64_t>(frame, 0), SEEK_SET) < 0;
}

}  // namespace engine
