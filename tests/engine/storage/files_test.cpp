/*
 * Exercises the storage layer on real files in temporary folders: settings, the lock on the data
 * folder, atomic writes, digests and the capped log. Refusals are checked by a part of their
 * message, because the full text may hold a path that changes from run to run.
 */
#include <gmock/gmock.h>
#include <sys/file.h>

#include "engine/storage/data_folder.hpp"
#include "engine/storage/descriptor.hpp"
#include "engine/storage/digest.hpp"
#include "engine/storage/file_system.hpp"
#include "engine/storage/log_file.hpp"
#include "engine/storage/settings.hpp"
#include "support/engine.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

auto FailsWith(const char* text) { return testing::ThrowsMessage<std::runtime_error>(HasSubstr(text)); }

// The second value is the default, returned until a file or an assignment gives another.
const Setting<int> TestLives{"test_lives", 3};
const Setting<std::string> TestAddress{"test_address", "none"};

TEST(StorageSettings, TheCommandLineOverridesTheFileAndMistakesAreNamed) {
    const std::string path = support::TemporaryFolder() + "/settings.yaml";
    // Nothing has been written to this path yet: a missing settings file is accepted and the
    // defaults stay.
    Settings::LoadFile(path);
    EXPECT_EQ(TestLives.Get(), 3);

    ASSERT_TRUE(WriteFileAtomically(path, "test_lives: 5\ntest_address: here\n"));
    Settings::LoadFile(path);
    // The split is at the first equals sign and the rest is taken literally, so a later = or #
    // stays in the value.
    Settings::Assign("test_address=http://host/?a=b #c");
    EXPECT_EQ(TestLives.Get(), 5);
    EXPECT_EQ(TestAddress.Get(), "http://host/?a=b #c");

    EXPECT_THAT([] { Settings::Assign("test_lifes=1"); }, FailsWith("no setting \"test_lifes\""));
    EXPECT_THAT([] { Settings::Assign("test_lives=many"); }, FailsWith("test_lives=many"));
    EXPECT_THAT([] { Settings::Assign("test_lives"); }, FailsWith("KEY=VALUE"));
    ASSERT_TRUE(WriteFileAtomically(path, "test_lives: 5\nlives: 6\n"));
    EXPECT_THAT([&] { Settings::LoadFile(path); }, FailsWith("settings.yaml:2"));
}

TEST(StorageDataFolder, OneThatIsUnwritableOrInUseIsRefused) {
    const std::string root = support::TemporaryFolder();
    ASSERT_TRUE(WriteFileAtomically(root + "/file", ""));
    // A folder cannot be made below a regular file, whatever the user's permissions.
    EXPECT_THAT([&] { DataFolder::Open(root + "/file/data"); }, FailsWith("Cannot write to the data folder"));

    {
        const Descriptor otherGame(root + "/lock", O_RDWR | O_CREAT);
        // flock belongs to the open file, not to the process, so a second open of the same file
        // conflicts even here. Leaving the block closes the descriptor and frees the lock for the
        // Open that follows.
        ASSERT_EQ(flock(otherGame.Number(), LOCK_EX), 0);
        EXPECT_THAT([&] { DataFolder::Open(root); }, FailsWith("already running"));
    }
    DataFolder::Open(root + "/");
    EXPECT_EQ(DataFolder::Path("a.txt"), root + "/a.txt");
    // Being refused the lock shows that the open data folder still holds it.
    EXPECT_NE(flock(Descriptor(root + "/lock", O_RDWR).Number(), LOCK_EX | LOCK_NB), 0);
}

TEST(StorageFiles, AnAtomicWriteLeavesNothingBesideItsTarget) {
    const std::string root = support::TemporaryFolder();
    ASSERT_TRUE(WriteFileAtomically(root + "/a/b.txt", "first"));
    // Shorter than the first text, so a leftover tail of the old content would show.
    ASSERT_TRUE(WriteFileAtomically(root + "/a/b.txt", "2nd"));
    EXPECT_FALSE(WriteFileAtomically(root + "/a", "over a folder"));

    EXPECT_EQ(ReadFile(root + "/a/b.txt"), "2nd");
    EXPECT_THAT(ListFiles(root), ElementsAre(root + "/a/b.txt"));
}

TEST(StorageFiles, PathsThatCouldLeaveTheirFolderAreRecognised) {
    // Dots inside a longer name, as in b..c or ..d, are not a step to the parent.
    for (const char* path : {"a", "a/b..c/..d", "./a"}) EXPECT_TRUE(StaysInsideFolder(path)) << path;
    for (const char* path : {"", "/etc", "..", "a/../../b"}) EXPECT_FALSE(StaysInsideFolder(path)) << path;
}

TEST(StorageFiles, DigestsMatchTheStandardsExamples) {
    EXPECT_EQ(Base64(Sha1("abc")), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    // One byte is padded with two signs, no bytes give no text and three bytes need no padding.
    EXPECT_EQ(Base64("f") + Base64("") + Base64("foo"), "Zg==Zm9v");
}

TEST(StorageLogFile, StaysUnderItsCapAndKeepsTheNewestLines) {
    const std::string path = support::TemporaryFolder() + "/log.txt";
    LogFile::Open(path, 1000);
    // The texts alone come to more than 4000 bytes, so a cap of 1000 has to drop old lines several
    // times.
    for (int i = 0; i < 500; ++i) Log::Info("line " + std::to_string(i));

    EXPECT_LE(FileSize(path).value(), 1000u);
    EXPECT_LE(FileSize(path + ".old").value(), 1000u);
    EXPECT_THAT(ReadFile(path).value(), testing::EndsWith("line 499\n"));
}

}  // namespace
}  // namespace engine
