#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Voice;

/// Plays a clip, and any number of one-shots over it. It falls silent when it is disabled or destroyed.
/// Fields: `clip`, `volume`, `loop`, `playOnEnable`.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return m_clip; }

    /// Another clip stops the one that plays, and rewinds.
    void SetClip(AudioClipPtr clip);

    /// 0..1. It scales the one-shots too.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);

    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);

    /// Starts where `SetTime` has just put it, or where it was paused, or else from the beginning.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(double seconds);
    void PlayOneShot(AudioClipPtr clip, float volume = 1);

    /// These leave the one-shots to run out.
    void Pause();
    void UnPause();

    /// Rewinds, and ends the one-shots too.
    void Stop();

    /// Whether the clip is playing or waiting for its delay.
    bool IsPlaying() const;
    int PlayingOneShots() const;

    /// The mixer's position in the clip, in seconds. 0 once the clip has run out.
    double Time() const;
    void SetTime(double seconds);

    /// Magnitudes of the left channel just before `Time`, through a Blackman-Harris window, from 0 Hz up to half the
    /// clip's rate. The size must be a power of two. All zero unless it is playing.
    void GetSpectrumData(std::span<float> magnitudes) const;

    void Fields(FieldList& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void StartVoice(double position, double delay);
    void MoveVoice(double position) { StartVoice(position, RemainingDelay()); }
    void EndVoice();
    double RemainingDelay() const;

    AudioClipPtr m_clip;
    float m_volume = 1;
    bool m_loop = false;
    bool m_playOnEnable = false;
    bool m_paused = false;
    /// Where the next `Play` starts.
    double m_cue = 0;
    double m_pausedDelay = 0;
    /// The mixer's time when the playing clip was last moved by `SetTime`.
    std::optional<double> m_soughtAt;
    std::shared_ptr<Voice> m_voice;
    std::vector<std::shared_ptr<Voice>> m_oneShots;
};

}  // namespace engine
