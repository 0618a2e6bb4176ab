/*
 * Keeps the timeline's time and the voices on it, and sums them into samples. `Advance` moves the
 * time on and drops voices that are long over, while `Render` works from the time that it is given
 * and does not read `now`. They share the list of voices under a lock.
 */
#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "engine/audio/voice.hpp"
#include "engine/core/fresh_start.hpp"

namespace engine::Mixer {
namespace {

/// A voice is kept this long after its end, to fade out or to make up its lag.
constexpr double kLingerSeconds = 0.5;

constinit double now = 0;
constinit double heardLead = 0;
constinit std::atomic<float> masterVolume = 1;

constinit std::mutex voicesLock;
constinit std::vector<std::shared_ptr<Voice>> voices;
constinit double mixedUntil = 0;

const bool kFresh = FreshStart::Add([] {
    const std::scoped_lock lock(voicesLock);
    voices.clear();
    now = heardLead = mixedUntil = 0;
    masterVolume = 1;
});

// Copies the list so that the lock is not held while voices decode, and so that a voice dropped
// meanwhile stays alive. The end is noted under the same lock: a voice added later misses this
// stretch, but already sees how far it reaches.
std::vector<std::shared_ptr<Voice>> TakeVoicesToMix(double until) {
    const std::scoped_lock lock(voicesLock);
    mixedUntil = until;
    return voices;
}

}  // namespace

double Now() { return now; }

void Advance(double seconds) {
    now += seconds;
    const std::scoped_lock lock(voicesLock);
    std::erase_if(voices, [](const auto& voice) { return !voice->PlaysAt(now - kLingerSeconds); });
}

std::vector<float> Listen(double seconds) {
    // Both ends are rounded, not the length, so that errors do not add up. Two calls of 0.125 s
    // from 0 give 5513 and 5512 frames, together exactly 0.25 s.
    const int64_t frames = std::llround((now + seconds) * kSampleRate) - std::llround(now * kSampleRate);
    std::vector<float> samples(frames * kChannels);
    Render(now, samples);
    Advance(seconds);
    return samples;
}

double HeardLead() { return heardLead; }
void SetHeardLead(double seconds) { heardLead = seconds; }

float MasterVolume() { return masterVolume; }

void SetMasterVolume(float volume) { masterVolume = std::clamp(volume, 0.0f, 1.0f); }

void Add(std::shared_ptr<Voice> voice, IfLate ifLate) {
    const std::scoped_lock lock(voicesLock);
    // With sound mixed up to 10.05 s, an effect placed at 10 s lags by 0.05 s. The lag must be set
    // before the mixing thread can see the voice.
    if (ifLate == IfLate::PlayLate) voice->SetLag(std::max(0.0, mixedUntil - voice->Start()));
    voices.push_back(std::move(voice));
}

void Render(double time, std::span<float> interleaved) {
    const int64_t firstFrame = std::llround(time * kSampleRate);
    const int64_t endFrame = firstFrame + std::ssize(interleaved) / kChannels;

    std::ranges::fill(interleaved, 0.0f);
    for (const auto& voice : TakeVoicesToMix(static_cast<double>(endFrame) / kSampleRate)) {
        voice->MixInto(interleaved, firstFrame);
    }
    const float volume = masterVolume;
    for (float& sample : interleaved) sample = std::clamp(sample * volume, -1.0f, 1.0f);
}

}  // namespace engine::Mixer
