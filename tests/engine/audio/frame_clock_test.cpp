#include "engine/audio/frame_clock.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/mixer.hpp"
#include "engine/core/random.hpp"
#include "engine/core/wall_clock.hpp"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

/// Plays at a pace of its own, and reports in blocks, each up to 4 ms late.
class DriftingDevice final : public AudioOutput {
public:
    std::optional<Reading> LastReading() override { return m_reading; }
    void Follow(double newOffset) override { offset = newOffset; }
    void Silence() override { offset.reset(); }

    void Play(double seconds) {
        constexpr double kBlock = 512.0 / 44100;
        if (stalled) return;
        m_played += seconds * pace;
        const double intoBlock = std::fmod(m_played, kBlock);
        m_reading = {m_played - intoBlock, WallClock::SinceStartup() - intoBlock / pace + m_random.Range(0.0f, 0.004f)};
    }

    /// The mixer's time that is being heard.
    double Heard() const { return m_played + offset.value(); }

    double pace = 1;
    bool stalled = false;
    std::optional<double> offset;

private:
    double m_played = 0;
    std::optional<Reading> m_reading;
    RandomSource m_random{1};
};

class AudioFrameClock : public testing::Test {
protected:
    AudioFrameClock() { Frame(0); }

    double Wait(double seconds) {
        WallClock::AdvanceManual(seconds);
        m_device.Play(seconds);
        return m_clock.Tick();
    }

    double Frame(double seconds) {
        const double length = Wait(seconds);
        Mixer::Advance(length);
        return length;
    }

    void ExpectInTimeFor(double seconds) {
        for (int i = 0; i * kFrame < seconds; ++i) {
            ASSERT_NEAR(Frame(kFrame), kFrame * m_device.pace, 0.002) << "frame " << i;
            ASSERT_NEAR(Mixer::Now(), m_device.Heard(), 0.010) << "frame " << i;
            ASSERT_TRUE(m_clock.Lead());
            ASSERT_NEAR(*m_clock.Lead(), Mixer::Now() - m_device.Heard(), 0.005) << "frame " << i;
        }
    }

    std::unique_ptr<DriftingDevice> m_output = std::make_unique<DriftingDevice>();
    DriftingDevice& m_device = *m_output;
    FrameClock m_clock{std::move(m_output)};
};

TEST_F(AudioFrameClock, StaysWithinTenMillisecondsOfADeviceFivePercentFast) {
    m_device.pace = 1.05;
    ExpectInTimeFor(180);
    EXPECT_NEAR(Mixer::Now(), 189, 0.03);

    EXPECT_NEAR(Frame(0.4), 0.42, 0.005);
    ExpectInTimeFor(5);
}

TEST_F(AudioFrameClock, StaysWithinTenMillisecondsOfADeviceFivePercentSlow) {
    m_device.pace = 0.95;
    ExpectInTimeFor(180);
    EXPECT_NEAR(Mixer::Now(), 171, 0.03);
}

TEST_F(AudioFrameClock, WaitsForADeviceThatStuttersButNeverRunsBackwards) {
    ExpectInTimeFor(2);
    const double offset = m_device.offset.value();
    m_device.stalled = true;
    Frame(0.09);
    m_device.stalled = false;
    for (int i = 0; i < 2000; ++i) ASSERT_GE(Frame(0.001), 0);

    ExpectInTimeFor(1);
    EXPECT_EQ(m_device.offset, offset);
}

TEST_F(AudioFrameClock, RunsOnWithoutTheDeviceAndTakesItBack) {
    ExpectInTimeFor(2);
    m_device.stalled = true;
    for (int i = 0; i < 600; ++i) ASSERT_NEAR(Frame(kFrame), kFrame, 0.002);
    EXPECT_NEAR(Mixer::Now(), 12, 0.03);
    EXPECT_FALSE(m_clock.Lead());

    m_device.stalled = false;
    ExpectInTimeFor(2);
}

TEST_F(AudioFrameClock, ASuspensionIsSilentAndIsNotCounted) {
    ExpectInTimeFor(2);
    m_clock.SetSuspended(true);
    EXPECT_FALSE(m_device.offset);
    EXPECT_NEAR(Wait(0.5), 0.5, 1e-9);
    EXPECT_FALSE(m_clock.Lead());
    WallClock::AdvanceManual(30);
    m_device.Play(30);

    m_clock.SetSuspended(false);
    ExpectInTimeFor(2);
    EXPECT_NEAR(Mixer::Now(), 4, 0.03);
}

TEST(AudioOutput, AMissingDeviceLeavesTheMonotonicClock) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    FrameClock clock(OpenAudioOutput());
    EXPECT_EQ(clock.Tick(), 0);
    WallClock::AdvanceManual(0.4);
    EXPECT_DOUBLE_EQ(clock.Tick(), 0.4);
}

}  // namespace
}  // namespace engine
