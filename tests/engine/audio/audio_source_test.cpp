#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip_load.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/storage/file_system.hpp"
#include "support/audio.hpp"
#include "support/engine.hpp"

namespace engine {
namespace {

using support::FirstSound;
using support::Recording;

AudioClipPtr ClipOf(const Recording& recording) {
    return AudioClip::FromSamples("test", recording.samples, recording.channels, recording.sampleRate);
}

AudioClipPtr Level(float value, double seconds) {
    return AudioClip::FromSamples("level", std::vector(std::lround(seconds * 44100), value), 1, 44100);
}

class AudioPlayback : public testing::Test {
protected:
    AudioSource& m_source = SceneObject::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioPlayback, EveryFormatAndRateIsHeardOnTimeAfterASeek) {
    const struct {
        const char* name;
        int format, sampleRate, channels;
    } kCases[] = {
        {"a.wav", support::kWav, 8000, 1},     {"b.flac", support::kFlac, 96000, 6}, {"c.mp3", support::kMp3, 44100, 2},
        {"d.ogg", support::kVorbis, 44100, 2}, {"e.opus", support::kOpus, 48000, 2},
    };
    const std::string folder = support::TemporaryFolder() + "/";
    for (const auto& [name, format, sampleRate, channels] : kCases) {
        SCOPED_TRACE(name);
        const std::string path = Recording(3, sampleRate, channels).AddHit(2.25).Save(folder + name, format);
        const AudioClipLoad load("file://" + path);
        ASSERT_TRUE(support::RunUntil([&] { return load.Done(); })) << "the clip never loaded";
        ASSERT_TRUE(load.Clip());
        EXPECT_NEAR(load.Clip()->Length(), 3, 0.001);

        m_source.SetClip(load.Clip());
        m_source.SetTime(1.5);
        m_source.Play();
        Mixer::Advance(0.5);
        EXPECT_NEAR(FirstSound(Mixer::Listen(0.5)), 0.25, 0.001);
    }
}

TEST_F(AudioPlayback, ThePositionIsTheSumOfTheStepsWhileItPlays) {
    m_source.SetClip(ClipOf(Recording(10).AddHit(2)));
    m_source.PlayDelayed(1);
    Mixer::Advance(0.75);
    EXPECT_TRUE(m_source.IsPlaying());
    EXPECT_EQ(m_source.Time(), 0);

    Mixer::Advance(1.75);
    m_source.Pause();
    EXPECT_EQ(FirstSound(Mixer::Listen(5)), -1);
    EXPECT_FALSE(m_source.IsPlaying());
    EXPECT_EQ(m_source.Time(), 1.5);

    m_source.UnPause();
    EXPECT_NEAR(FirstSound(Mixer::Listen(1)), 0.5, 1e-4);
    EXPECT_EQ(m_source.Time(), 2.5);

    m_source.SetTime(4);
    m_source.Play();
    EXPECT_EQ(m_source.Time(), 4);
    Mixer::Advance(1);
    m_source.Play();
    EXPECT_EQ(m_source.Time(), 0);

    Mixer::Advance(10);
    m_source.UnPause();
    EXPECT_FALSE(m_source.IsPlaying());
}

TEST_F(AudioPlayback, ALoopComesRound) {
    m_source.SetClip(ClipOf(Recording(1, 22050).AddHit(0.25)));
    m_source.Play();
    m_source.SetLoop(true);
    Mixer::Advance(100.5);
    EXPECT_EQ(m_source.Time(), 0.5);
    EXPECT_NEAR(FirstSound(Mixer::Listen(1)), 0.75, 0.001);
}

TEST_F(AudioPlayback, OneShotsOverlapUnderTheVolumesAndEndWithTheirSource) {
    m_source.SetClip(Level(0.4f, 5));
    m_source.SetVolume(0.5f);
    Mixer::SetMasterVolume(0.5f);
    m_source.Play();
    m_source.PlayOneShot(Level(0.8f, 0.2));
    m_source.PlayOneShot(Level(0.8f, 5), 0.25f);
    EXPECT_NEAR(Mixer::Listen(0.1).back(), (0.4 + 0.8 + 0.2) / 4, 1e-6);
    EXPECT_NEAR(Mixer::Listen(0.2).back(), (0.4 + 0.2) / 4, 1e-6);

    DestroyNow(&m_source);
    const auto fade = Mixer::Listen(0.01);
    EXPECT_GT(fade.front(), 0.1f);
    EXPECT_EQ(fade.back(), 0);
}

TEST_F(AudioPlayback, BehindADevicesBufferMusicKeepsTimeAndEffectsStayWhole) {
    std::vector<float> buffer(2 * 2205);
    Mixer::Render(0, buffer);

    m_source.SetClip(ClipOf(Recording(20).AddHit(0.07)));
    m_source.Play();
    Mixer::Render(0.05, buffer);
    EXPECT_NEAR(FirstSound(buffer), 0.02, 1e-4);

    m_source.PlayOneShot(ClipOf(Recording(1).AddHit(0.01)));
    Mixer::Render(0.1, buffer);
    EXPECT_NEAR(FirstSound(buffer), 0.01, 1e-4);
}

TEST_F(AudioPlayback, TheSpectrumPeaksAtTheTone) {
    m_source.SetClip(ClipOf(Recording(1).AddTone(44100.0 / 16, 0.5f)));
    m_source.Play();
    Mixer::Advance(0.5);
    std::vector<float> spectrum(512);
    m_source.GetSpectrumData(spectrum);
    EXPECT_NEAR(spectrum[64], 0.5, 0.001);
    EXPECT_LT(spectrum[70], 0.001);
}

TEST_F(AudioPlayback, BadFilesGiveNoClipAndCutOnesPlayWhatTheyHold) {
    EXPECT_FALSE(AudioClip::FromBytes("empty", ""));
    EXPECT_FALSE(AudioClip::FromBytes("text", std::string(4000, 'x')));
    EXPECT_FALSE(ClipOf(Recording(0)));
    EXPECT_FALSE(ClipOf(Recording(30 * 60 + 1, 1000, 1)));

    const std::string path = support::TemporaryFolder() + "/song";
    for (const int format : {support::kWav, support::kFlac, support::kVorbis, support::kMp3}) {
        SCOPED_TRACE(format);
        const std::string bytes = ReadFile(Recording(8).AddHitsEvery(0.1).Save(path, format)).value();
        m_source.SetClip(AudioClip::FromBytes("half", bytes.substr(0, bytes.size() / 2)));
        m_source.Play();
        EXPECT_NEAR(FirstSound(Mixer::Listen(6)), 0.1, 0.001);
        EXPECT_EQ(FirstSound(Mixer::Listen(3)), -1);
    }
}

}  // namespace
}  // namespace engine
