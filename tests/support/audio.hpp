#pragma once

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace support {

inline constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
inline constexpr int kFlac = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
inline constexpr int kVorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
/// Only at 8, 12, 16, 24 or 48 kHz.
inline constexpr int kOpus = SF_FORMAT_OGG | SF_FORMAT_OPUS;
inline constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

/// Sound made for a test. All its channels are alike.
struct Recording {
    int sampleRate;
    int channels;
    std::vector<float> samples;

    /// Silence.
    explicit Recording(double seconds, int sampleRate = 44100, int channels = 2)
        : sampleRate(sampleRate), channels(channels), samples(std::llround(seconds * sampleRate) * channels) {}

    int64_t Frames() const { return std::ssize(samples) / channels; }

    void AddSample(int64_t frame, float value) {
        for (int channel = 0; frame < Frames() && channel < channels; ++channel) {
            samples[frame * channels + channel] += value;
        }
    }

    Recording& AddTone(double hertz, float height) {
        for (int64_t frame = 0; frame < Frames(); ++frame) {
            AddSample(frame, height * static_cast<float>(std::sin(2 * M_PI * hertz * frame / sampleRate)));
        }
        return *this;
    }

    /// A drum-like burst of noise, loudest at its start and gone in 10 ms.
    Recording& AddHit(double seconds, float height = 0.8f) {
        const int length = sampleRate / 100;
        uint32_t noise = 1;
        for (int i = 0; i < length; ++i, noise = noise * 1664525 + 1013904223) {
            const float value = 1 - static_cast<float>(noise >> 16) / 32768;
            AddSample(std::llround(seconds * sampleRate) + i, height * value * (length - i) / length);
        }
        return *this;
    }

    Recording& AddHitsEvery(double interval) {
        for (int i = 1; i * interval * sampleRate < Frames(); ++i) AddHit(i * interval);
        return *this;
    }

    /// Answers the path.
    std::string Save(const std::string& path, int format) const {
        SF_INFO info{.samplerate = sampleRate, .channels = channels, .format = format};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        if (!file) throw std::runtime_error(path + ": " + sf_strerror(nullptr));
        // The Vorbis encoder overflows its stack on one large write.
        constexpr int64_t kChunkFrames = 4096;
        for (int64_t frame = 0; frame < Frames(); frame += kChunkFrames) {
            sf_writef_float(file, &samples[frame * channels], std::min(kChunkFrames, Frames() - frame));
        }
        sf_close(file);
        return path;
    }
};

/// The seconds into some of the mixer's output at which it first passes this level; -1 if it never does.
inline double FirstSound(std::span<const float> mixed, float level = 0.2f) {
    const auto loud = std::ranges::find_if(mixed, [=](float sample) { return std::abs(sample) > level; });
    return loud == mixed.end() ? -1 : static_cast<double>((loud - mixed.begin()) / 2) / 44100;
}

}  // namespace support
