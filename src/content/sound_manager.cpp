/*
 * Plays music on one source and effects on a ring of others, turning names into clips by way of
 * indices. A preview is a coroutine that fades the music source out, swaps the clip and fades it
 * in; `Update` then starts it again at the end of its stretch. Since all music shares that source,
 * playing other music first closes the preview.
 */
#include "content/sound_manager.hpp"

#include <bit>

#include "content/sound_asset_manager.hpp"
#include "engine/core/random.hpp"
#include "framework/game_log.hpp"
#include "framework/tables/song_data.hpp"

namespace game {
namespace {

// From full volume to silence takes about 1 / 0.05 = 20 frames, and as many back, so the time
// depends on the frame rate.
constexpr float kFadePerFrame = 0.05f;

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::Fields(FieldList& fields) {
    fields("SoundList", SoundList)("soundAudioSourceCnt", soundAudioSourceCnt);
}

void SoundManager::OnCreate() {
    MonoSingleton::OnCreate();
    // The base class may have ended this object, which then must not add sources.
    if (!Alive()) return;
    audioSource = &Object().GetOrAdd<AudioSource>();
    for (int i = 0; i < soundAudioSourceCnt; ++i) soundAudioSourceList.emplace_back(&Object().Add<AudioSource>());
}

void SoundManager::Update(float) {
    // `StartPreview` leaves the `playing` state, so the fade is not restarted in each frame while
    // the old time is still past the end.
    if (curTryState == TryState::playing && audioSource->Time() > tryEndTime) StartPreview(false);
}

void SoundManager::PlaySound(const std::string& name, float volume) {
    AudioSource& source = NextEffectSource();
    source.SetClip(FindEffect(name));
    if (!source.Clip()) return;
    source.SetVolume(volume);
    source.Play();
}

void SoundManager::PlayOnShot(const std::string& name, float volume) {
    if (AudioClipPtr clip = FindEffect(name)) NextEffectSource().PlayOneShot(std::move(clip), volume);
}

AudioClipPtr SoundManager::FindEffect(const std::string& name) {
    AudioClipPtr clip = FindClip(name);

    // A song may not have been downloaded yet, but every effect ships with the game.
    if (!clip && !name.empty()) Log::Fault("There is no sound effect \"" + name + "\"");
    return clip;
}

AudioSource& SoundManager::NextEffectSource() {
    // With three sources the order is 1, 2, 0, 1, so a fourth effect reaches the source of the
    // first.
    if (++_soundAudioSourceIndex >= soundAudioSourceList.size()) _soundAudioSourceIndex = 0;
    return *soundAudioSourceList.at(_soundAudioSourceIndex);
}

void SoundManager::PlayMusic(const std::string& name, double time, bool isLoop) {
    ClosePreview();
    StartMusic(FindClip(name), time, isLoop);
}

void SoundManager::PlayMusicDIY(bool loop, double startTime) {
    ClosePreview();
    StartMusic(SoundAssetManager::Instance().LoadDIY(), startTime, loop);
}

void SoundManager::StartMusic(AudioClipPtr clip, double time, bool loop) {
    audioSource->Stop();
    audioSource->SetClip(std::move(clip));
    // Without a clip the music stays stopped, rather than going on with the old song.
    if (!audioSource->Clip()) return;
    audioSource->SetTime(time);
    audioSource->SetLoop(loop);
    audioSource->Play();
}

std::optional<std::vector<float>> SoundManager::GetSpectrumData(int sampleSize) const {
    // The sign is tested first, since a negative size could pass as a power of two once cast. 1024
    // passes, 1000 does not.
    if (sampleSize <= 0 || !std::has_single_bit(static_cast<unsigned>(sampleSize)) || !GetIsPlaying()) return {};
    std::vector<float> spectrum(sampleSize);
    audioSource->GetSpectrumData(spectrum);
    return spectrum;
}

void SoundManager::TryMusic(std::shared_ptr<const SongData> sData, double time, double endTime, bool isLoop) {
    if (!sData) return;
    // Kept apart from `trySongData`, which `SetTrySongData` may change while this preview still
    // repeats.
    m_tryClipName = sData->File;
    trySongData = std::move(sData);
    tryStartTime = time;
    tryEndTime = endTime;
    StartPreview(isLoop);
}

void SoundManager::TryMusic(bool isLoop) {
    if (trySongData) TryMusic(trySongData, trySongData->TryStart, trySongData->TryEnd, isLoop);
}

void SoundManager::StopTryMusic() {
    trySongData = nullptr;
    ClosePreview();
    StopMusic();
}

void SoundManager::StartPreview(bool loop) {
    curTryState = TryState::prepare;
    fadePlaySong.Stop();
    fadePlaySong = Start(FadeOverTo(m_tryClipName, tryStartTime, loop));
}

void SoundManager::ClosePreview() {
    // Needed even when no fade is running, because `Update` would go on repeating a preview that
    // has faded in.
    curTryState = TryState::close;
    if (!fadePlaySong.Running()) return;

    // Left alone, the fade would replace the next song; merely stopped, it would leave that song too quiet.
    fadePlaySong.Stop();
    audioSource->SetVolume(1);
}

// The name is taken by value, as the coroutine outlives the call that started it.
Routine SoundManager::FadeOverTo(std::string name, double time, bool loop) {
    while (audioSource->Volume() > 0) {
        audioSource->SetVolume(Clamp01(audioSource->Volume() - kFadePerFrame));
        co_await NextFrame{};
    }
    // Not `PlayMusic`, which would close the preview and stop this very routine. The state changes
    // only afterwards, so that `Update` does not measure the old song's time against the new end.
    StartMusic(FindClip(name), time, loop);
    curTryState = TryState::playing;
    while (audioSource->Volume() < 1) {
        audioSource->SetVolume(Clamp01(audioSource->Volume() + kFadePerFrame));
        co_await NextFrame{};
    }
}

int SoundManager::GetSoundIndex(const std::string& name) {
    if (name.empty()) return -1;
    if (const auto known = mSoundIndexMap.find(name); known != mSoundIndexMap.end()) return known->second;

    AudioClipPtr clip = SoundAssetManager::Instance().Load(name);
    // A failure is not recorded, so a song that is loaded later can still get an index.
    if (!clip) {
        GameLog::Warn("Fail to found sound: <color=orange>[{}]</color>", name);
        return -1;
    }
    mRuntimeClips.push_back(std::move(clip));
    // The first clip gets 65536 + 1 - 1 = 65536, the next 65537. Clips are only ever appended,
    // which keeps the indices good.
    return mSoundIndexMap[name] = RUNTIME_BASE + static_cast<int>(mRuntimeClips.size()) - 1;
}

AudioClipPtr SoundManager::GetAudioClip(int index) const {
    if (index < 0) return nullptr;
    if (index < std::ssize(SoundList)) {
        const std::vector<AudioClipPtr>& sounds = SoundList[index].Sounds;
        return sounds.empty() ? nullptr : sounds[Random().Range(0, static_cast<int>(sounds.size()))];
    }
    // An index between the end of `SoundList` and `RUNTIME_BASE` turns negative here and gives
    // null.
    index -= RUNTIME_BASE;
    return index >= 0 && index < std::ssize(mRuntimeClips) ? mRuntimeClips[index] : nullptr;
}

}  // namespace game
