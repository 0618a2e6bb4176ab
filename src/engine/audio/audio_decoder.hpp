#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class MemorySoundFile;

/// Reads a clip's samples in order, at its own rate. Playback and analysis both use it, so they agree on every time.
class AudioDecoder {
public:
    explicit AudioDecoder(AudioClipPtr clip);
    ~AudioDecoder();

    /// The format of an audio file's bytes, or nothing if not even its first frame can be decoded.
    static std::optional<AudioClip::Format> Probe(std::string_view bytes);

    /// Fills the buffer with interleaved frames and answers how many. It is fewer than fit only at the end.
    size_t Read(std::span<float> interleaved);

    /// The same, as left and right: a single channel goes to both, and further channels are mixed in.
    size_t ReadStereo(std::span<float> interleaved);

    void Seek(int64_t frame);

private:
    AudioClipPtr m_clip;
    std::unique_ptr<MemorySoundFile> m_file;
    std::vector<float> m_allChannels;
    bool m_pastEnd = false;
};

}  // namespace engine
