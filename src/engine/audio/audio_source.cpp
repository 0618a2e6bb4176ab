/*
 * Turns requests to play, pause and seek into voices on the mixer's timeline. A voice cannot be
 * moved, so a seek or a change of looping ends the current one and starts another at the wanted
 * position, while a pause keeps only the position and the delay that was left. Whether the clip
 * plays is worked out from the mixer's time and not stored, so a voice that has run out stays in
 * `m_voice` until something replaces or drops it.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/mixer.hpp"
#include "engine/audio/spectrum.hpp"
#include "engine/audio/voice.hpp"

namespace engine {
namespace {

/// A clip that is longer than this, or loops, is taken for music.
constexpr double kLongestEffectSeconds = 8;

bool Plays(const std::shared_ptr<Voice>& voice) { return voice && voice->PlaysAt(Mixer::Now()); }

}  // namespace

REGISTER_COMPONENT(AudioSource);

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Fields(FieldList& fields) {
    fields("clip", m_clip)("volume", m_volume)("loop", m_loop)("playOnEnable", m_playOnEnable);
}

void AudioSource::OnEnable() {
    if (m_playOnEnable) Play();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == m_clip) return;
    EndVoice();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    if (m_voice) m_voice->SetSourceVolume(m_volume);
    for (const auto& voice : m_oneShots) voice->SetSourceVolume(m_volume);
}

void AudioSource::SetLoop(bool loop) {
    // The running voice keeps its own loop setting, so `Time` still answers by the old one
    // although `m_loop` has changed.
    if (std::exchange(m_loop, loop) != loop && IsPlaying()) MoveVoice(Time());
}

void AudioSource::PlayDelayed(double seconds) {
    if (!m_clip) return;
    // A seek belongs to the step in which it was made: a later `Play` of the running clip starts it over.
    const bool cued = !m_voice || m_soughtAt == Mixer::Now();
    // The cue and the delay are read before `StartVoice` clears them. A source paused with 2 s of
    // delay left, then played with 0, waits max(0, 2) = 2 s.
    StartVoice(cued ? m_cue : 0, m_paused ? std::max(seconds, m_pausedDelay) : seconds);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volume) {
    if (!clip) return;
    // One-shots that have run out are not removed as they end, so this keeps the list from
    // growing.
    std::erase_if(m_oneShots, [](const auto& voice) { return !Plays(voice); });
    auto voice = std::make_shared<Voice>(std::move(clip), Voice::Placement{.start = Mixer::Now()}, volume);
    voice->SetSourceVolume(m_volume);
    m_oneShots.push_back(voice);
    Mixer::Add(std::move(voice), Mixer::IfLate::PlayLate);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    const double position = Time();
    m_pausedDelay = RemainingDelay();
    EndVoice();
    // Set only now, because `EndVoice` zeroes the cue and clears the pause.
    m_cue = position;
    m_paused = true;
}

void AudioSource::UnPause() {
    if (m_paused) Play();
}

void AudioSource::Stop() {
    EndVoice();
    for (const auto& voice : m_oneShots) voice->StopAt(Mixer::Now());
    m_oneShots.clear();
}

bool AudioSource::IsPlaying() const { return Plays(m_voice); }

int AudioSource::PlayingOneShots() const { return static_cast<int>(std::ranges::count_if(m_oneShots, Plays)); }

double AudioSource::Time() const {
    if (!m_voice) return m_cue;
    return IsPlaying() ? m_voice->PositionAt(Mixer::Now()) : 0;
}

void AudioSource::SetTime(double seconds) {
    const double position = m_clip ? Clamp(seconds, 0.0, m_clip->Length()) : 0;
    if (IsPlaying()) {
        MoveVoice(position);
        m_soughtAt = Mixer::Now();
    } else {
        // A voice that has run out has to go, or `Time` would answer 0 and the next `Play` would
        // ignore the cue. A pause is kept, so `UnPause` resumes from the new position.
        m_voice.reset();
    }
    m_cue = position;
}

void AudioSource::GetSpectrumData(std::span<float> magnitudes) const {
    std::ranges::fill(magnitudes, 0.0f);
    if (IsPlaying()) MeasureSpectrum(m_clip, Time(), magnitudes);
}

// Needs a voice, so its callers check `IsPlaying` first.
double AudioSource::RemainingDelay() const { return std::max(0.0, m_voice->Start() - Mixer::Now()); }

void AudioSource::StartVoice(double position, double delay) {
    EndVoice();
    m_voice = std::make_shared<Voice>(m_clip, Voice::Placement{Mixer::Now() + delay, position, m_loop}, 1.0f);
    m_voice->SetSourceVolume(m_volume);
    const bool isMusic = m_loop || m_clip->Length() > kLongestEffectSeconds;
    Mixer::Add(m_voice, isMusic ? Mixer::IfLate::SkipBeginning : Mixer::IfLate::PlayLate);
}

void AudioSource::EndVoice() {
    // The mixer holds the voice too, and can fade it out after it is let go here.
    if (m_voice) m_voice->StopAt(Mixer::Now());
    m_voice.reset();
    m_soughtAt.reset();
    m_paused = false;
    m_cue = 0;
}

}  // namespace engine
