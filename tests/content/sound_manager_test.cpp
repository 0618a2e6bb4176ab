/*
 * Listens to what SoundManager makes the mixer play and recognises position, volume and mixture
 * from single sample values. Hear advances mixer and frames together at 60 a second, so a number
 * of frames is also a length of time. The song's samples grow with its position, while the effects
 * hold constant levels that add up. Each test starts sounds through the manager, lets frames pass
 * and compares the last sample with a calculated one.
 */
#include "content/sound_manager.hpp"

#include <gtest/gtest.h>

#include <set>

#include "content/sound_asset_manager.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/resources.hpp"
#include "engine/scene/frame.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/tables/song_data.hpp"
#include "support/engine.hpp"

namespace game {
namespace {

// On the ramp, 0.003 equals 0.03 seconds, a little under two frames.
constexpr float kTolerance = 0.003f;

/// The samples of "ramp" tell its position: they rise by 0.1 each second. The effects hold one level each.
class ContentSound : public testing::Test {
protected:
    // The levels 0.01, 0.02 and 0.04 give a different sum for every combination, so a total tells
    // which effects are playing.
    ContentSound() {
        Add("Songs/ramp", 0, 0.1f);
        Add("SoundFX/one", 0.01f);
        Add("SoundFX/two", 0.02f);
        Add("SoundUI/four", 0.04f);
        Resources::AddRoot(folder);
        song->File = "ramp";
        song->TryStart = 3;
        song->TryEnd = 4;
    }

    void Add(const std::string& name, float level, float risePerSecond = 0) {
        std::vector<float> samples(6 * Mixer::kSampleRate);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = level + risePerSecond * i / Mixer::kSampleRate;
        const auto clip = AudioClip::FromSamples(name, samples, 1, Mixer::kSampleRate);
        ASSERT_TRUE(WriteFileAtomically(folder + "/Sounds/" + name + ".wav", clip->Bytes()));
    }

    /// The mixer's last sample after that many frames.
    static float Hear(int frames = 1) {
        float sample = 0;
        for (int i = 0; i < frames; ++i) {
            // The mixer is heard before the frame steps, so a change made by that step is audible
            // only from the next round on.
            sample = Mixer::Listen(1.0 / 60).back();
            Frame::Step(1.0 / 60);
        }
        return sample;
    }

    const std::string folder = support::TemporaryFolder();
    const SongPtr song = std::make_shared<SongData>();
};

TEST_F(ContentSound, MusicSeeksPausesLoopsAndStopsWithoutTheEffects) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayMusic("ramp", 5, true);
    // Half a second after a start at 5 the position is 5.5, which gives 0.55.
    EXPECT_NEAR(Hear(30), 0.55f, kTolerance);
    EXPECT_EQ(sound.GetSpectrumData(1024)->size(), 1024u);
    EXPECT_FALSE(sound.GetSpectrumData(1000));

    sound.PauseMusic();
    EXPECT_EQ(Hear(30), 0);
    EXPECT_FALSE(sound.GetSpectrumData(1024));
    sound.UnPauseMusic();
    // Another 1.5 seconds lead from 5.5 to 7; the clip lasts 6, so it loops to position 1, which
    // gives 0.1. The pause did not count.
    EXPECT_NEAR(Hear(90), 0.1f, kTolerance);

    sound.PlaySound("four");
    sound.StopSound();
    // StopSound ends the music, and the effect's 0.04 is what remains.
    EXPECT_NEAR(Hear(2), 0.04f, kTolerance);
}

TEST_F(ContentSound, AMissingSongSilencesTheLastAndAnImportedOnePlays) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayMusic("ramp", 2);
    sound.PlayMusic("absent");
    EXPECT_EQ(Hear(2), 0);

    SoundAssetManager::Instance().SetDIYAudio(AudioClip::Load("Sounds/Songs/ramp"), "file:///mine.wav");
    sound.PlayMusicDIY(false, 1);
    EXPECT_NEAR(Hear(60), 0.2f, kTolerance);
}

TEST_F(ContentSound, AFourthEffectCutsTheFirstButAOneShotCutsNothing) {
    SoundManager& sound = SoundManager::Instance();
    for (const char* name : {"one", "two", "four"}) sound.PlaySound(name);
    EXPECT_NEAR(Hear(2), 0.07f, kTolerance);

    // The fourth effect adds 0.04 * 0.5 = 0.02 and displaces "one": 0.02 + 0.04 + 0.02 = 0.08. The
    // one-shot then adds 0.01 on top without displacing anything.
    sound.PlaySound("four", 0.5f);
    EXPECT_NEAR(Hear(2), 0.08f, kTolerance);
    sound.PlayOnShot("one");
    EXPECT_NEAR(Hear(2), 0.09f, kTolerance);
}

TEST_F(ContentSound, APreviewFadesInAndRepeatsItsWindow) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayMusic("four");
    sound.SetTrySongData(song);
    sound.TryMusic(false);

    // Each fade takes 20 frames. After 30, the old music is gone and the ramp is 10 frames past 3,
    // at 3.17 and half volume. After 74 it is at 3.9, fully faded in.
    EXPECT_NEAR(Hear(10), 0.02f, kTolerance) << "half faded out";
    EXPECT_NEAR(Hear(20), 0.317f / 2, 0.02f) << "half faded in";
    EXPECT_NEAR(Hear(44), 0.39f, kTolerance);
    // The window ends at frame 80 and the fade-out at 100. By frame 130 the repeat has run for
    // half a second from 3, hence 0.35.
    EXPECT_NEAR(Hear(56), 0.35f, 0.005f) << "past the end, faded out, and half way through again";

    sound.StopTryMusic();
    EXPECT_EQ(Hear(60), 0);
}

TEST_F(ContentSound, MusicStartedDuringAFadePlaysOnAtFullVolume) {
    SoundManager& sound = SoundManager::Instance();
    sound.TryMusic(song, 3, 4, false);
    Hear(10);
    sound.PlayMusic("four");
    // A fade still at work would have lowered this level or brought in the preview's song.
    EXPECT_NEAR(Hear(60), 0.04f, kTolerance);
}

TEST_F(ContentSound, IndicesNameCuesAndThenClipsInOrderOfFirstUse) {
    support::Build("SoundManager: {SoundList: [{Name: hit, Sounds: [Sounds/SoundFX/one, Sounds/SoundFX/two]}]}");
    SoundManager& sound = SoundManager::Instance();

    EXPECT_EQ(sound.GetSoundIndex("absent"), -1);
    // Clip indices begin at 65536 and count up by first use, while cues take the low numbers from
    // 0. Asking for "four" again must give the same index.
    EXPECT_EQ(sound.GetSoundIndex("four"), 65536);
    EXPECT_EQ(sound.GetSoundIndex("ramp"), 65537);
    EXPECT_EQ(sound.GetSoundIndex("four"), 65536);
    // With one cue and two clips known, 1 and 65538 are each just past the end of their range.
    for (const int index : {-1, 1, 65538}) EXPECT_EQ(sound.GetAudioClip(index), nullptr);

    std::set<std::string> picked;
    // Index 0 is the cue, which picks one of its two sounds at each call; 64 calls leave
    // practically no chance of missing one.
    for (int i = 0; i < 64; ++i) picked.insert(sound.GetAudioClip(0)->Name());
    EXPECT_EQ(picked, (std::set<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace game
