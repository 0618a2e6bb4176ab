#pragma once

#include <span>
#include <vector>

/// All that sounds, laid out on one timeline. A song that starts in a step is pinned to that step's place on the
/// timeline, so its position is the sum of the later steps, whether or not anybody listens.
namespace engine::Mixer {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

/// The timeline's seconds at the end of the current step.
double Now();

/// For the host, on any clock: call it before each logic step, but not while the game is covered. It decodes nothing.
void Advance(double seconds);

/// Like `Advance`, and answers the interleaved samples of that stretch. Not for use beside a sound device.
std::vector<float> Listen(double seconds);

/// How far the timeline's `Now` runs ahead of the sound that the device is playing, as the host last measured it.
/// 0 where nothing is heard.
double HeardLead();
void SetHeardLead(double seconds);

float MasterVolume();
void SetMasterVolume(float volume);

/// Mixes the stretch that begins at this time. One thread at a time may call it, and it need not be the main one.
void Render(double time, std::span<float> interleaved);

}  // namespace engine::Mixer
