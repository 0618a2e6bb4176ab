#pragma once

#include <cstdint>

/// The game's time, in seconds. It moves only with the frame loop, and to game code every logic step is a frame.
namespace engine::Time {

inline constexpr double kLongestStep = 1.0 / 60;
inline constexpr double kFixedStep = 0.02;

/// Scaled time at the end of this step; in a fixed step, at the end of that one.
double Now();

/// Scaled length of this step; in a fixed step, `kFixedStep`.
double Delta();

/// Like `Now` and `Delta`, whatever the scale.
double Unscaled();
double UnscaledDelta();

/// Whether `Now` has got to that moment. Sixty steps of 1/60 s reach 1 s, although their sum falls just short.
inline bool Reached(double moment) { return Now() + 1e-9 >= moment; }

int64_t FrameCount();

double Scale();
void SetScale(double scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// For the frame loop: begins a step of this unscaled length.
void Advance(double seconds);

/// While one exists, `Now` and `Delta` read as given. Fixed steps and contacts run inside one.
class Override {
public:
    Override(double now, double delta);
    Override(const Override&) = delete;
    ~Override();

private:
    double m_now;
    double m_delta;
};

}  // namespace engine::Time
