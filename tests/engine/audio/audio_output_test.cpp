#include "engine/audio/audio_output.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <thread>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/frame_clock.hpp"
#include "engine/core/files.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/storage/file_system.hpp"
#include "support/engine.hpp"

namespace engine {
namespace {

/// SDL's "disk" driver is a device that plays into a file.
TEST(AudioOutput, TheDeviceGetsEachSampleAtItsPlaceOnTheTimeline) {
    const std::string path = support::TemporaryFolder() + "/played.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);

    // Each sample's value tells its time: a tenth for every second.
    std::vector<float> ramp(10 * 44100);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 441000;
    auto& source = SceneObject::Create("Speaker").Add<AudioSource>();
    source.SetClip(AudioClip::FromSamples("ramp", ramp, 1, 44100));
    source.Play();

    auto output = OpenAudioOutput();
    ASSERT_TRUE(output);
    output->Follow(2);
    ASSERT_TRUE(support::WaitUntil([&] {
        return output->LastReading().value_or(AudioOutput::Reading{}).played >= 0.3;
    })) << "the device never played";
    output.reset();

    const std::string bytes = ReadFile(path).value();
    std::vector<float> played(bytes.size() / sizeof(float));
    std::memcpy(played.data(), bytes.data(), played.size() * sizeof(float));

    // The file may begin with blocks from before the device was started, and a busy machine may drop some.
    constexpr size_t kBlock = 2 * 512;
    std::optional<double> origin;
    int heard = 0;
    for (size_t end = kBlock; end <= played.size(); end += kBlock) {
        if (played[end - 1] == 0) continue;
        const double start = 10.0 * played[end - 1] - static_cast<double>(end / 2 - 1) / 44100;
        if (!origin) origin = start;
        EXPECT_NEAR(start, *origin, 1e-5);
        ++heard;
    }
    ASSERT_GT(heard, 1);
    EXPECT_NEAR(*origin, 1.95, 0.0501);
}

/// The disk driver treats a write that fails as a device that has been unplugged, so a device that plays into a full
/// disk goes at its first block.
class AudioOutputOnAFullDisk : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/full", 1);
        std::unique_ptr<AudioOutput> output = OpenAudioOutput();
        ASSERT_TRUE(output);
        device = output.get();
        clock.emplace(std::move(output));
        clock->Tick();
    }

    const support::LogCapture log;
    AudioOutput* device = nullptr;
    std::optional<FrameClock> clock;
};

long TimesGone(const support::LogCapture& log) {
    return std::ranges::count_if(log.lines,
                                 [](const std::string& line) { return line.starts_with("The sound device has gone"); });
}

TEST_F(AudioOutputOnAFullDisk, ADeviceThatGoesIsLoggedOnceAndTheClockRunsOn) {
    ASSERT_TRUE(support::WaitUntil([&] {
        device->LastReading();
        return log.Contains("The sound device has gone");
    })) << "the full disk was never noticed";
    WallClock::AdvanceManual(0.4);
    EXPECT_DOUBLE_EQ(clock->Tick(), 0.4);
    WallClock::AdvanceManual(0.1);
    EXPECT_DOUBLE_EQ(clock->Tick(), 0.1);
    EXPECT_EQ(TimesGone(log), 1);
}

/// The disk driver reads the name of its file each time it opens, so a device can vanish and come back.
TEST_F(AudioOutputOnAFullDisk, ADeviceThatComesBackIsReopenedAndFollowedAgain) {
    ASSERT_TRUE(support::WaitUntil([&] {
        clock->Tick();
        return log.Contains("The sound device has gone");
    })) << "the full disk was never noticed";

    const std::string path = support::TemporaryFolder() + "/played.raw";
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    // Sooner than the next try, nothing is opened.
    WallClock::AdvanceManual(1);
    for (int i = 0; i < 1000; ++i) EXPECT_FALSE(device->LastReading());
    EXPECT_FALSE(FileExists(path));

    WallClock::AdvanceManual(1);
    ASSERT_TRUE(support::WaitUntil([&] {
        clock->Tick();
        return clock->Lead().has_value();
    })) << "the clock never followed the device again";
    EXPECT_TRUE(log.Contains("The sound device is back"));
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(TimesGone(log), 1);
}

TEST(AudioOutput, AGameStartedWithoutADeviceTakesOneThatAppears) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/nonexistent/played.raw", 1);
    const support::LogCapture log;
    auto output = OpenAudioOutput();
    ASSERT_TRUE(output);
    EXPECT_TRUE(log.Contains("No sound device"));
    EXPECT_FALSE(output->LastReading());

    const std::string path = support::TemporaryFolder() + "/played.raw";
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    WallClock::AdvanceManual(2);
    ASSERT_TRUE(support::WaitUntil([&] { return output->LastReading().has_value(); })) << "the new device never played";
    EXPECT_TRUE(FileExists(path));
    EXPECT_FALSE(log.Contains("The sound device has gone"));
}

/// The sound library's search for a card that is not there fills the terminal, and did so again at every try.
TEST(AudioOutput, NoSoundCardIsOneLineOnTheTerminalAndTheDetailsGoToTheLog) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CARD", "NoSuchCard", 1);
    setenv("AUDIODEV", "default", 1);
    const support::LogCapture log;
    testing::internal::CaptureStderr();
    auto output = OpenAudioOutput();
    for (int i = 0; i < 3 && output; ++i) {
        WallClock::AdvanceManual(2);
        output->LastReading();
    }
    output.reset();
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal.find("ALSA lib"), std::string::npos) << terminal;
    EXPECT_LE(std::ranges::count(terminal, '\n'), 1) << terminal;
    EXPECT_TRUE(log.Contains("ALSA: ")) << "what the sound library said is lost";
}

}  // namespace
}  // namespace engine
