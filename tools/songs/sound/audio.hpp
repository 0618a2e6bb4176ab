#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace songs {

inline constexpr int kSampleRate = 44100;

struct Frame {
    float left = 0;
    float right = 0;

    Frame& operator+=(Frame other) { return *this = *this + other; }
    friend Frame operator+(Frame a, Frame b) { return {a.left + b.left, a.right + b.right}; }
    friend Frame operator-(Frame a, Frame b) { return {a.left - b.left, a.right - b.right}; }
    friend Frame operator*(Frame frame, float gain) { return {frame.left * gain, frame.right * gain}; }

    float Peak() const { return std::max(std::abs(left), std::abs(right)); }
};

using Audio = std::vector<Frame>;

/// Added inside feedback loops: left to fade for ever, they would crawl through denormal numbers.
inline constexpr Frame kNoiseFloor{1e-18f, 1e-18f};

inline size_t Frames(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }
inline float Gain(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

void Amplify(Audio& audio, float gain);

/// Adds as much of `source` as fits, from the frame `at` on.
void MixInto(Audio& target, const Audio& source, float gain = 1, size_t at = 0);

void FadeOut(Audio& audio, double seconds);

/// Writes Vorbis, FLAC or MPEG to a name that ends in ".ogg", ".flac" or ".mp3", and a wave file to any other.
void Save(const Audio& audio, const std::string& path);

/// Reads a stereo file at our rate, of any kind that `Save` writes.
Audio Load(const std::string& path);

}  // namespace songs
