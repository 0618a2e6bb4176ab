#include "engine/storage/preferences.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/storage/file_system.hpp"
#include "support/engine.hpp"

namespace engine {
namespace {

class StoragePreferences : public testing::Test {
protected:
    void Reopen() const {
        Preferences::Close();
        Preferences::Open(m_path);
    }

    const std::string m_path = support::TemporaryFolder() + "/preferences.sqlite";
};

TEST_F(StoragePreferences, ValuesKeepTheirTypesAcrossARestart) {
    const Preference<bool> vibrate{"IsVibrate", true};
    vibrate.Set(false);
    Preferences::Open(m_path);
    Preferences::SetFloat("whole float", 3);
    Preferences::SetString("digits'; --", "007");
    Preferences::SetInt("gone", 1);
    Preferences::Commit();
    Preferences::DeleteKey("gone");

    Reopen();

    EXPECT_EQ(Preferences::Find("IsVibrate"), PreferenceValue(0));
    EXPECT_EQ(Preferences::Find("whole float"), PreferenceValue(3.0f));
    EXPECT_EQ(Preferences::GetString("digits'; --"), "007");
    EXPECT_EQ(Preferences::GetInt("digits'; --", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    Reopen();
    EXPECT_TRUE(Preferences::Keys().empty());
    EXPECT_TRUE(vibrate.Get());
}

TEST_F(StoragePreferences, ACorruptFileIsSetAsideAndTheStoreStartsFresh) {
    const std::string rubbish(5000, 'x');
    ASSERT_TRUE(WriteFileAtomically(m_path, rubbish));
    const support::LogCapture log;

    Preferences::Open(m_path);
    Preferences::SetInt("Level", 2);
    Reopen();

    EXPECT_TRUE(log.Contains("is corrupt"));
    EXPECT_EQ(ReadFile(m_path + ".corrupt"), rubbish);
    EXPECT_EQ(Preferences::GetInt("Level"), 2);
}

/// While it lives, no file of this process can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_roomy);
        const rlimit full{0, m_roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_roomy); }

private:
    rlimit m_roomy{};
};

TEST_F(StoragePreferences, AFailedCommitIsLoggedAndTriedAgain) {
    Preferences::Open(m_path);
    const support::LogCapture log;
    {
        const FullDisk full;
        Preferences::SetInt("DiamondCount", 500);
        support::RunFrames(10);
    }

    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("Cannot store 1 changed"));
    support::RunSeconds(3);
    EXPECT_TRUE(log.Contains("stored now"));
    Reopen();
    EXPECT_EQ(Preferences::GetInt("DiamondCount"), 500);
}

TEST_F(StoragePreferences, ThePlayerIsToldOnceWhenCommitsBeginToFail) {
    Preferences::Open(m_path);
    int told = 0;
    const Owner listener;
    Preferences::CommitFailed().Connect(listener, [&] { ++told; });
    {
        const FullDisk full;
        Preferences::SetInt("DiamondCount", 500);
        support::RunSeconds(5);
        EXPECT_EQ(told, 1);
    }

    support::RunSeconds(3);
    const FullDisk fullAgain;
    Preferences::SetInt("DiamondCount", 400);
    support::RunFrames();
    EXPECT_EQ(told, 2);
}

constexpr int kKeysPerFrame = 200;

/// Stores the frame's number under every key, frame after frame, and writes a byte to the pipe half-way through each.
[[noreturn]] void PlayUntilKilled(const std::string& path, int pipe) {
    Preferences::Open(path);
    for (int frame = Preferences::GetInt("0") + 1;; ++frame) {
        for (int key = 0; key < kKeysPerFrame; ++key) {
            Preferences::SetInt(std::to_string(key), frame);
            if (key == kKeysPerFrame / 2 && write(pipe, ".", 1) != 1) _exit(1);
        }
        support::RunFrames();
    }
}

TEST_F(StoragePreferences, AKilledGameLeavesWholeFramesOnly) {
    int storedFrame = 0;
    for (int round = 0; round < 20; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        if (game == 0) PlayUntilKilled(m_path, ends[1]);
        close(ends[1]);

        char sign = 0;
        for (int begun = 0; begun < 3; ++begun) ASSERT_EQ(read(ends[0], &sign, 1), 1);
        // Each round strikes a little later in the frame and its commit.
        for (int spin = 0; spin < round * 200; ++spin) getppid();
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        close(ends[0]);

        Preferences::Open(m_path);
        EXPECT_GE(Preferences::GetInt("0"), storedFrame + 2);
        storedFrame = Preferences::GetInt("0");
        for (int key = 0; key < kKeysPerFrame; ++key) ASSERT_EQ(Preferences::GetInt(std::to_string(key)), storedFrame);
        Preferences::Close();
    }
}

}  // namespace
}  // namespace engine
