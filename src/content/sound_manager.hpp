#pragma once

#include <map>
#include <optional>

#include "engine/audio/audio_source.hpp"
#include "framework/mono_singleton.hpp"

namespace game {

struct SongData;

/// A "try" is the preview of a song.
enum class TryState { close, prepare, playing };

/// Plays all the game's audio: one source for music, and three that effects take in turn. Times are in seconds.
class SoundManager final : public MonoSingleton<SoundManager> {
public:
    /// Clips of which one is played at random. Its index is its place in `SoundList`.
    struct SoundCue {
        std::string Name;
        std::vector<AudioClipPtr> Sounds{nullptr};

        void Fields(FieldList& fields) { fields("Name", Name)("Sounds", Sounds); }
    };

    /// The index of the first clip that was found by name.
    static constexpr int RUNTIME_BASE = 0x10000;

    /// Takes the next effect source, and cuts what that was playing.
    void PlaySound(const std::string& name, float volume = 1);

    /// Plays over whatever the next effect source is playing.
    void PlayOnShot(const std::string& name, float volume = 1);

    void PlayMusic(const std::string& name, double time = 0, bool isLoop = false);

    /// Plays the imported song that `SoundAssetManager` holds.
    void PlayMusicDIY(bool loop = false, double startTime = 0);
    void PauseMusic() { audioSource->Pause(); }
    void UnPauseMusic() { audioSource->UnPause(); }
    void StopMusic() { audioSource->Stop(); }

    /// Despite its name this stops the music, and leaves the effects alone.
    void StopSound() { StopMusic(); }
    bool GetIsPlaying() const { return audioSource->IsPlaying(); }

    /// Nothing unless the size is a power of two and music is playing.
    std::optional<std::vector<float>> GetSpectrumData(int sampleSize) const;

    /// Fades over to a stretch of a song, and repeats it until other music is played or the preview is stopped.
    void TryMusic(std::shared_ptr<const SongData> sData, double time, double endTime, bool isLoop);

    /// Previews the song given to `SetTrySongData`, over its own preview window.
    void TryMusic(bool isLoop);
    void SetTrySongData(std::shared_ptr<const SongData> sData) { trySongData = std::move(sData); }
    const std::shared_ptr<const SongData>& TrySongData() const { return trySongData; }
    void StopTryMusic();
    TryState CurTryState() const { return curTryState; }

    /// -1 for a name that has no clip. An index stays good for the whole run.
    int GetSoundIndex(const std::string& name);
    AudioClipPtr GetAudioClip(int index) const;

    void Fields(FieldList& fields) override;

    /// The music source.
    Handle<AudioSource> audioSource;

private:
    void OnCreate() override;
    void Update(float dt) override;

    AudioClipPtr FindClip(const std::string& name) { return GetAudioClip(GetSoundIndex(name)); }
    AudioClipPtr FindEffect(const std::string& name);
    AudioSource& NextEffectSource();
    void StartMusic(AudioClipPtr clip, double time, bool loop);
    void StartPreview(bool loop);
    void ClosePreview();
    Routine FadeOverTo(std::string name, double time, bool loop);

    std::vector<SoundCue> SoundList;
    std::vector<AudioClipPtr> mRuntimeClips;
    std::map<std::string, int> mSoundIndexMap;

    int soundAudioSourceCnt = 3;
    std::vector<Handle<AudioSource>> soundAudioSourceList;
    size_t _soundAudioSourceIndex = 0;

    RoutineHandle fadePlaySong;
    std::shared_ptr<const SongData> trySongData;
    std::string m_tryClipName;
    double tryStartTime = 0;
    double tryEndTime = 0;
    TryState curTryState = TryState::close;
};

}  // namespace game
