#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/fields.hpp"

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A sound, kept as its file's bytes (MP3, Vorbis, Opus, FLAC or WAV) and decoded as it plays, so making one is cheap.
/// It never changes, and any thread may use it. `AudioDecoder` reads its samples.
class AudioClip {
public:
    /// Anything longer counts as undecodable.
    static constexpr double kLongestSeconds = 30 * 60;

    struct Format {
        int sampleRate = 0;
        int channels = 0;
        int64_t frames = 0;
    };

    /// A clip, or none; `tooLong` tells a sound longer than `kLongestSeconds` from what is no sound at all.
    struct Opening {
        AudioClipPtr clip;
        bool tooLong = false;
    };

    /// Null for what is not audio, is empty or is too long.
    static AudioClipPtr FromBytes(std::string name, std::string bytes);
    static Opening OpenBytes(std::string name, std::string bytes);

    /// Named after the file, without its extension. This reads the whole file: see `AudioClipLoad`.
    static AudioClipPtr FromFile(const std::string& path);
    static Opening OpenFile(const std::string& path);

    /// A built-in resource, named after the last part of its name. Null if there is none.
    static AudioClipPtr Load(std::string_view resourceName);

    static AudioClipPtr FromSamples(std::string name, std::span<const float> interleaved, int channels, int sampleRate);

    AudioClip(std::string name, std::string bytes, Format format);

    const std::string& Name() const { return m_name; }
    std::string_view Bytes() const { return m_bytes; }
    int SampleRate() const { return m_format.sampleRate; }
    int Channels() const { return m_format.channels; }

    /// As the file states them. A damaged one ends sooner.
    int64_t Frames() const { return m_format.frames; }
    double Length() const { return static_cast<double>(m_format.frames) / m_format.sampleRate; }

private:
    std::string m_name;
    std::string m_bytes;
    Format m_format;
};

/// A clip's resource name.
void Read(FieldSource source, AudioClipPtr& clip);

}  // namespace engine
