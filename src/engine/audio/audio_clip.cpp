/*
 * Makes clips from bytes, files, built-in resources or raw samples. Each way ends in `OpenBytes`,
 * which probes the format and refuses what cannot be decoded or lasts too long. The bytes stay
 * encoded in the clip, and only the format is worked out here.
 */
#include "engine/audio/audio_clip.hpp"

#include "engine/audio/audio_decoder.hpp"
#include "engine/audio/memory_sound_file.hpp"
#include "engine/core/resources.hpp"
#include "engine/storage/file_system.hpp"

namespace engine {
namespace {

/// The longest clip, uncompressed at 96 kHz and 24 bits, just fits.
constexpr uint64_t kLargestFileBytes = 1 << 30;

}  // namespace

// The format must be the one probed from these bytes, as `Length` divides by its sample rate.
AudioClip::AudioClip(std::string name, std::string bytes, Format format)
    : m_name(std::move(name)), m_bytes(std::move(bytes)), m_format(format) {}

AudioClipPtr AudioClip::FromBytes(std::string name, std::string bytes) {
    return OpenBytes(std::move(name), std::move(bytes)).clip;
}

AudioClip::Opening AudioClip::OpenBytes(std::string name, std::string bytes) {
    const auto format = AudioDecoder::Probe(bytes);
    if (!format) return {};
    auto clip = std::make_shared<const AudioClip>(std::move(name), std::move(bytes), *format);
    if (clip->Length() > kLongestSeconds) return {.tooLong = true};
    return {.clip = std::move(clip)};
}

AudioClipPtr AudioClip::FromFile(const std::string& path) { return OpenFile(path).clip; }

AudioClip::Opening AudioClip::OpenFile(const std::string& path) {
    const auto size = FileSize(path);
    // Checked before reading, so that a huge file is never loaded into memory.
    if (!size || *size > kLargestFileBytes) return {};
    auto bytes = ReadFile(path);
    return bytes ? OpenBytes(StemOf(path), std::move(*bytes)) : Opening{};
}

AudioClipPtr AudioClip::Load(std::string_view resourceName) {
    const auto path = Resources::Find(resourceName, {".ogg", ".opus", ".mp3", ".flac", ".wav"});
    return path ? FromFile(*path) : nullptr;
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::span<const float> interleaved, int channels,
                                    int sampleRate) {
    std::string bytes;
    {
        // The samples become a WAV file of 32-bit floats in memory. Its header is final only once
        // it is closed, so this scope must end before the bytes are used.
        const MemorySoundFile file(
            bytes, {.samplerate = sampleRate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT});
        if (file.Get()) sf_write_float(file.Get(), interleaved.data(), std::ssize(interleaved));
    }
    return FromBytes(std::move(name), std::move(bytes));
}

void Read(FieldSource source, AudioClipPtr& clip) {
    const std::string& name = source.node.Text();
    // An empty name means no clip and is no error; a name that yields no clip is.
    clip = name.empty() ? nullptr : AudioClip::Load(name);
    if (!clip && !name.empty()) source.node.Fail("there is no sound \"" + name + "\"");
}

}  // namespace engine
