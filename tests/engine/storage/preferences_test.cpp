/*
 * Puts the preference store through restarts, a corrupt file, a full disk and a sudden kill, and
 * checks what a later Open finds. Changes are held in memory and reach the file with a frame, a
 * Commit or a Close. FullDisk makes every file write of the process fail while it lives, and
 * TerminalCapture collects what is printed meanwhile. The last test forks a child that plays until
 * it is killed and then inspects the file it left.
 */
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
        // Closing first means that the values read afterwards come from the file and not from
        // memory.
        Preferences::Close();
        Preferences::Open(m_path);
    }

    const std::string m_path = support::TemporaryFolder() + "/preferences.sqlite";
};

TEST_F(StoragePreferences, ValuesKeepTheirTypesAcrossARestart) {
    const Preference<bool> vibrate{"IsVibrate", true};
    vibrate.Set(false);
    // The value set before the store was open must survive the opening; it is looked up after the
    // restart.
    Preferences::Open(m_path);
    Preferences::SetFloat("whole float", 3);
    // A quote and a comment sign in the key would break a statement that had the key pasted into
    // it.
    Preferences::SetString("digits'; --", "007");
    Preferences::SetInt("gone", 1);
    Preferences::Commit();
    // Deleted after the commit, so it is the Close in Reopen that has to store the removal.
    Preferences::DeleteKey("gone");

    Reopen();

    // A bool is kept as an integer, 0 for false.
    EXPECT_EQ(Preferences::Find("IsVibrate"), PreferenceValue(0));
    EXPECT_EQ(Preferences::Find("whole float"), PreferenceValue(3.0f));
    EXPECT_EQ(Preferences::GetString("digits'; --"), "007");
    // The text looks like a number, but a value of another type is not converted and the caller's
    // default comes back.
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
        // Crossing the size limit raises this signal, which would end the process. Ignored, it
        // leaves the write to fail with an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_roomy);
        // Only the soft limit drops to 0. The hard one keeps its value, since a process without
        // privileges could not raise it again in the destructor.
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

    // Ten frames went by with the change unsaved, yet the failure is logged once and not per
    // frame.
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

    // The disk has room again and the pending change gets stored, which ends this run of failures.
    // The next failure is a new one and is told again.
    support::RunSeconds(3);
    const FullDisk fullAgain;
    Preferences::SetInt("DiamondCount", 400);
    support::RunFrames();
    EXPECT_EQ(told, 2);
}

/// What the terminal is told while it lives. A pipe, since a full disk would refuse a file.
class TerminalCapture {
public:
    TerminalCapture() {
        EXPECT_EQ(pipe(m_ends), 0);
        fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        dup2(m_ends[1], STDERR_FILENO);
    }
    // Restores the terminal when a test returns before it has asked for the text.
    ~TerminalCapture() { Text(); }

    /// Ends the capture.
    const std::string& Text() {
        // A negative m_saved marks a finished capture, so a second call neither closes the
        // descriptors twice nor reads again.
        if (m_saved < 0) return m_text;
        fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        // Both write ends, the one on stderr and this one, must be closed before the reading
        // starts, or read would wait forever instead of reporting the end. Nothing is read until
        // then, so the text has to fit in the pipe's buffer.
        close(m_ends[1]);
        m_saved = -1;
        char buffer[4096];
        for (ssize_t count; (count = read(m_ends[0], buffer, sizeof buffer)) > 0;) m_text.append(buffer, count);
        close(m_ends[0]);
        return m_text;
    }

private:
    int m_ends[2] = {-1, -1};
    int m_saved = -1;
    std::string m_text;
};

TEST_F(StoragePreferences, APlayerWhoQuitsOnAFullDiskIsToldAndMayFreeSpaceAndTryAgain) {
    Preferences::Open(m_path);
    // Optional, so that the callback can end the shortage in the middle of Close.
    std::optional<FullDisk> full;
    full.emplace();
    Preferences::SetInt("DiamondCount", 500);
    Preferences::SetString("Skin_3", "bought");
    support::RunSeconds(5);

    std::vector<std::string> told;
    TerminalCapture capture;
    const bool stored = Preferences::Close([&](const std::string& problem) {
        told.push_back(problem);
        // Returning true asks for another try. The first try still meets a full disk, and the
        // second answer frees it, so the third attempt succeeds after two messages.
        if (told.size() == 2) full.reset();
        return true;
    });
    const std::string terminal = capture.Text();

    EXPECT_TRUE(stored);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[0].find("can't be saved in " + FolderOf(m_path)), std::string::npos) << told[0];
    EXPECT_NE(terminal.find(told[0]), std::string::npos) << terminal;
    Preferences::Open(m_path);
    EXPECT_EQ(Preferences::GetInt("DiamondCount"), 500);
    EXPECT_EQ(Preferences::GetString("Skin_3"), "bought");
}

TEST_F(StoragePreferences, APlayerWhoGivesUpOnAFullDiskHearsWhatIsLost) {
    Preferences::Open(m_path);
    Preferences::SetInt("DiamondCount", 100);
    Preferences::Commit();
    {
        const FullDisk full;
        Preferences::SetInt("DiamondCount", 500);
        int asked = 0;
        TerminalCapture capture;
        // The comparison is false from the first call on: it counts the question and gives up at
        // once.
        EXPECT_FALSE(Preferences::Close([&](const std::string&) { return ++asked < 0; }));
        const std::string terminal = capture.Text();
        EXPECT_EQ(asked, 1);
        EXPECT_NE(terminal.find("closed without saving 1 change\n"), std::string::npos) << terminal;
    }
    Preferences::Open(m_path);
    // What had been committed earlier is untouched by the lost change.
    EXPECT_EQ(Preferences::GetInt("DiamondCount"), 100);

    // Nobody to ask, as in the test driver: the terminal still says so.
    const FullDisk full;
    Preferences::SetInt("DiamondCount", 700);
    TerminalCapture capture;
    EXPECT_FALSE(Preferences::Close());
    EXPECT_NE(capture.Text().find("can't be saved"), std::string::npos);
}

constexpr int kKeysPerFrame = 200;

/// Stores the frame's number under every key, frame after frame, and writes a byte to the pipe half-way through each.
[[noreturn]] void PlayUntilKilled(const std::string& path, int pipe) {
    Preferences::Open(path);
    // Continues after the last stored frame; a new store gives 0, so play begins with frame 1.
    for (int frame = Preferences::GetInt("0") + 1;; ++frame) {
        for (int key = 0; key < kKeysPerFrame; ++key) {
            Preferences::SetInt(std::to_string(key), frame);
            // _exit leaves without running the exit handlers that the child inherited from the
            // test process.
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
        // With the parent's copy closed, read returns 0 if the child dies early instead of
        // blocking.
        close(ends[1]);

        char sign = 0;
        // The third byte comes from the middle of the third frame, so two frames are already
        // complete. This is why the stored number must have grown by at least 2.
        for (int begun = 0; begun < 3; ++begun) ASSERT_EQ(read(ends[0], &sign, 1), 1);
        // Each round strikes a little later in the frame and its commit.
        for (int spin = 0; spin < round * 200; ++spin) getppid();
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        close(ends[0]);

        Preferences::Open(m_path);
        EXPECT_GE(Preferences::GetInt("0"), storedFrame + 2);
        storedFrame = Preferences::GetInt("0");
        // Every key must carry the same number; a mix would mean that part of a frame was stored.
        for (int key = 0; key < kKeysPerFrame; ++key) ASSERT_EQ(Preferences::GetInt(std::to_string(key)), storedFrame);
        // Closed before the next fork, because an open SQLite connection must not be carried into
        // a child.
        Preferences::Close();
    }
}

}  // namespace
}  // namespace engine
