/*
 * Each test puts files on a scripted content server, runs start-up against it, and then looks in
 * three places: the table as the game reads it, the raw file in the cache, and the server's record
 * of requests. Publish lays files out with the lists and index that describe them, while Serve
 * replaces the content at one path, which lets a test make the server disagree with its lists. A
 * fault is set for one path, so one transfer can fail while the rest go through. Later starts
 * build on the cache that earlier ones left, so the order of steps matters.
 */
#include <filesystem>

#include "content/content_fixture.hpp"
#include "engine/device/device.hpp"
#include "framework/my_data_manager.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ContentUpdate : public ContentFixture {
protected:
    // Runs a download of the prices table to its end and returns what the callback reported: empty
    // for success, otherwise the message. If no callback comes within the time limit the result is
    // "no answer", so a lost callback cannot pass for a success.
    Failure DownloadPrices(double timeoutSeconds = 30) {
        const Owner download;
        std::optional<Failure> outcome;
        resources.Download("game-112", "tables/prices.txt", {download, [&](const Failure& error) { outcome = error; }});
        EXPECT_TRUE(support::RunUntil([&] { return outcome.has_value(); }, timeoutSeconds));
        return outcome.value_or("no answer");
    }

    const std::string kPartial = std::string(kPrices) + ".temp";
};

TEST_F(ContentUpdate, FetchesChangedTablesOnceAndLeavesSongsForLater) {
    MyDataManager::SongListRedPoint.Set(false);
    server.Publish(2, {{kPrices, "updated"},
                       {"game-112/tables/HotSongData_new.txt", "hot"},
                       {"game-112/tables/Thumbs.db", "junk"},
                       {"resources/sounds/song", "sound"}});

    EXPECT_LT(StartUp(), 3);
    EXPECT_EQ(Table("prices"), "updated");
    EXPECT_EQ(Table("HotSongData_new"), "hot");
    EXPECT_TRUE(MyDataManager::SongListRedPoint.Get());
    EXPECT_THAT(server.RangesAsked(kPrices), ElementsAre("bytes=0-"));
    EXPECT_EQ(server.RequestCount(), 5u) << "the index, two lists and two tables";

    StartUp();
    EXPECT_EQ(server.RequestCount(), 6u) << "only the index again";
    EXPECT_EQ(Table("prices"), "updated");
}

TEST_F(ContentUpdate, WithoutAServerStartUpTakesOneFrame) {
    Settings::Set("content_server", "");
    EXPECT_LT(StartUp(), 0.02);
    EXPECT_EQ(Table("prices"), "shipped");
    EXPECT_EQ(Preload(NoteAssetManager::Instance(), "nowhere"), -1);
}

TEST_F(ContentUpdate, AnOlderServerChangesNothing) {
    Ship(7, {{kPrices, "shipped"}});
    server.Publish(6, {{kPrices, "older"}});
    StartUp();
    EXPECT_EQ(Table("prices"), "shipped");
    EXPECT_THAT(Cached("game-112.ver.txt"), HasSubstr("Ver:7|"));
}

TEST_F(ContentUpdate, AListThatCouldNotBeFetchedIsAskedForAgain) {
    server.Publish(2, {{kPrices, "updated"}});
    server.Serve(kIndex, "Ver:2\ngame-112||hash|1\n");
    for (const Fault fault : {Fault::ErrorPage, Fault::EmptyBody}) {
        server.SetFault("game-112.ver.txt", fault);
        StartUp();
        // The cached list must stay at version 1 while the new one is missing; recording 2 here
        // would make the next start believe it is up to date.
        EXPECT_THAT(Cached("game-112.ver.txt"), HasSubstr("Ver:1|"));
    }

    server.SetFault("game-112.ver.txt", Fault::None);
    StartUp();
    EXPECT_EQ(Table("prices"), "updated");
    EXPECT_TRUE(server.RangesAsked("resources.ver.txt").empty());
}

TEST_F(ContentUpdate, AListWithRefusedLinesIsUsedButAskedForAgainUntilItReads) {
    const support::ContentServer::Files files = {{kPrices, "updated"}};
    server.Publish(2, files);
    const std::string list = support::WithManifests(2, files).at("game-112.ver.txt");
    // The readable lines are applied at once, but the extra one keeps the recorded version at 1,
    // so the next start asks for the list again.
    server.Serve("game-112.ver.txt", list + "half a line\n");
    for (const size_t start : {1u, 2u}) {
        StartUp();
        EXPECT_EQ(Table("prices"), "updated");
        EXPECT_THAT(Cached("game-112.ver.txt"), HasSubstr("Ver:1|"));
        EXPECT_EQ(server.RangesAsked("game-112.ver.txt").size(), start);
    }
    EXPECT_EQ(server.RangesAsked(kPrices).size(), 1u) << "what did read is not fetched twice";

    server.Serve("game-112.ver.txt", list);
    StartUp();
    StartUp();
    EXPECT_THAT(Cached("game-112.ver.txt"), HasSubstr("Ver:2|"));
    EXPECT_EQ(server.RangesAsked("game-112.ver.txt").size(), 3u);
}

TEST_F(ContentUpdate, ALateIndexHoldsStartUpThreeSecondsAndItsChangesFollow) {
    server.Publish(2, {{kPrices, "updated"}});
    server.SetFault(kIndex, Fault::Silent);
    EXPECT_NEAR(StartUp(), 3, 0.1);
    EXPECT_EQ(Table("prices"), "shipped");

    server.SetFault(kIndex, Fault::None);
    Drain();
    EXPECT_EQ(Cached(kPrices), "updated");
}

TEST_F(ContentUpdate, StalledDownloadsHoldNeitherStartUpNorReadsFromTheCache) {
    support::ContentServer::Files files{{kPrices, "updated"}};
    // In sorted order these names come after tables/, so the prices are not queued behind five
    // stalled transfers.
    for (const char name : std::string("uvwxyz")) {
        const std::string path = std::string("game-112/") + name + ".txt";
        files[path] = "slow";
        server.SetFault(path, Fault::Stall);
    }
    server.Publish(2, files);

    EXPECT_NEAR(StartUp(), 5, 0.05);
    // Seven files less the finished prices leave six: five under way and one waiting for a free
    // place.
    EXPECT_EQ(resources.runnerCount(), 5);
    EXPECT_EQ(resources.taskCount(), 1);
    const double began = Time::Now();
    EXPECT_EQ(Table("prices"), "updated");
    EXPECT_LT(Time::Now() - began, 0.1);

    resources.ClearTask();
    EXPECT_TRUE(resources.taskFinished());
}

TEST_F(ContentUpdate, ASilentServerIsTriedThreeTimesAndAStalledOneIsDroppedAfterThirtySeconds) {
    StartUp(false);
    server.Publish(2, {{kPrices, "0123456789"}});
    for (const auto& [fault, seconds, requests] : {std::tuple{Fault::Silent, 15, 3u}, {Fault::Stall, 30, 1u}}) {
        server.SetFault(kPrices, fault);
        const size_t earlier = server.RequestCount();
        Failure error;
        float progress = 0;
        resources.Download("game-112", "tables/prices.txt", {*this, [&](const Failure& e) { error = e; }},
                           {*this, [&](float share) { progress = share; }});
        // Five of the ten characters arrive before the stall, a share of exactly 0.5. Waiting for
        // them starts the thirty seconds at the last data received.
        if (fault == Fault::Stall) support::RunUntil([&] { return progress == 0.5f; });

        // Game time is run ahead, but never past a request that is still on its way to the server.
        const double began = Time::Now();
        for (size_t sent = 1; sent <= requests; ++sent) {
            support::RunUntil([&] { return server.RequestCount() == earlier + sent; });
            // Stops 0.2 s before each deadline. For the silent server 15 / 3 gives 5 s a try, so
            // the stops are at 4.8, 9.8 and 14.8 s; for the stalled one there is a single stop at
            // 29.8 s. The half second after the loop then crosses the last deadline.
            support::RunSeconds(began + sent * seconds / requests - 0.2 - Time::Now());
        }
        EXPECT_FALSE(error);
        support::RunSeconds(0.5);
        EXPECT_TRUE(error);
        EXPECT_EQ(server.RequestCount(), earlier + requests);
    }
}

TEST_F(ContentUpdate, AFailedDownloadSaysSoAndLeavesTheFileAndItsRecordAlone) {
    server.Publish(2, {{kPrices, "updated"}});
    StartUp();
    const manifest::FileLine before = resources.GetResInfo("game-112", "tables/prices.txt")->ToLine();

    server.Serve(kPrices, "newer still");
    for (const Fault fault : {Fault::ErrorPage, Fault::EmptyBody, Fault::Cut}) {
        server.SetFault(kPrices, fault);
        EXPECT_TRUE(DownloadPrices());
        EXPECT_EQ(Cached(kPrices), "updated");
    }
    EXPECT_EQ(Cached(kPartial), "newer");

    server.SetFault(kPrices, Fault::None);
    // The leftover has to go before a link can take its name. Writes to /dev/full fail for lack of
    // space although opening it succeeds, which reaches the error path of the write itself.
    std::filesystem::remove(CachePath(kPartial));
    std::filesystem::create_symlink("/dev/full", CachePath(kPartial));
    EXPECT_THAT(DownloadPrices().value_or(""), HasSubstr("Cannot write"));
    Device::Override().freeDiskMegabytes = 10;
    EXPECT_EQ(DownloadPrices(), "磁盘空间已满");

    const manifest::FileLine after = resources.GetResInfo("game-112", "tables/prices.txt")->ToLine();
    EXPECT_EQ(std::tie(after.hash, after.size, after.code), std::tie(before.hash, before.size, before.code));
    // Renaming the partial file into place would have moved the link itself here.
    ASSERT_FALSE(std::filesystem::is_symlink(CachePath(kPrices)));
}

TEST_F(ContentUpdate, AFilePublishedEmptyArrivesWhole) {
    server.Publish(2, {{kPrices, ""}});
    StartUp();
    EXPECT_EQ(DownloadPrices(), std::nullopt);
    EXPECT_TRUE(resources.IsDownloaded("game-112", "tables/prices.txt"));
    EXPECT_EQ(Cached(kPrices), "");
}

TEST_F(ContentUpdate, ACutTransferIsResumedAtTheNextStart) {
    server.Publish(2, {{kPrices, "0123456789"}});
    server.SetFault(kPrices, Fault::Cut);
    StartUp();
    EXPECT_EQ(Table("prices"), "shipped");

    server.SetFault(kPrices, Fault::None);
    StartUp();
    EXPECT_EQ(Table("prices"), "0123456789");
    EXPECT_THAT(server.RangesAsked(kPrices), ElementsAre("bytes=0-", "bytes=5-"));
    EXPECT_FALSE(FileExists(CachePath(kPartial)));
}

TEST_F(ContentUpdate, APartialFileThatCannotBeContinuedIsReplaced) {
    // What is held before the download, how the server answers, and the requests that takes. An
    // ignored range brings the whole file, so one request is enough. "old-" continued from byte 4
    // becomes "old-456789": the length is right, the content is not, and a second request starts
    // over. A partial file as long as the whole or longer also costs two, even when its content is
    // right.
    const struct {
        const char* held;
        Fault fault;
        size_t requests;
    } cases[] = {
        {"0123", Fault::IgnoreRange, 1}, {"0123", Fault::WrongRange, 2},      {"old-", Fault::None, 2},
        {"0123456789", Fault::None, 2},  {"0123456789 more", Fault::None, 2},
    };
    server.Publish(2, {{kPrices, "0123456789"}});
    StartUp();
    for (const auto& [held, fault, requests] : cases) {
        SCOPED_TRACE(held);
        const size_t earlier = server.RequestCount();
        Write(CachePath(kPartial), held);
        server.SetFault(kPrices, fault);

        EXPECT_EQ(DownloadPrices(), std::nullopt);
        EXPECT_EQ(Cached(kPrices), "0123456789");
        EXPECT_EQ(server.RequestCount() - earlier, requests);
    }
}

TEST_F(ContentUpdate, AWholeDownloadIsAcceptedUnderItsOwnHash) {
    server.Publish(2, {{kPrices, "listed"}});
    server.Serve(kPrices, "abc");
    StartUp();
    // The list describes "listed", six characters, but the record ends up with size 3 and the hash
    // of what came. Contrast the continued "old-" above, which is fetched again when it does not
    // fit.
    EXPECT_THAT(Cached("game-112.ver.txt"), HasSubstr("tables/prices.txt|qZk+NkcGgWq6PiVxeFDCbJzQ2J0=|3|2\n"));
}

TEST_F(ContentUpdate, TheNextStartCompletesWhateverAnInterruptedOneLeft) {
    namespace fs = std::filesystem;
    // Each number is the offset at which it is written (0 to 9, then 10, 12, 14), so a piece lost,
    // repeated or put in the wrong place makes the text differ.
    std::string prices;
    while (prices.size() < 900'000) prices += std::to_string(prices.size());
    server.Publish(2, {{kPrices, prices}, {"game-112/tables/extra.txt", "extra"}});

    std::vector<std::string> leftovers;
    UpdateHelper::Instance().BeginUpdate(UpdateHelper::ServerPattern(), {"game-112", "resources"}, 5, true);
    ASSERT_TRUE(support::RunUntil([&] {
        // Each time the condition is evaluated it copies the cache, giving the state that a
        // program ended at that moment would leave. The copy comes before the check, so the
        // finished state is included.
        fs::copy(resources.cacheurl, leftovers.emplace_back(support::TemporaryFolder()), fs::copy_options::recursive);
        return resources.taskFinished();
    }));

    for (const std::string& leftover : leftovers) {
        resources.SetCacheUrl(leftover);
        StartUp();
        EXPECT_TRUE(Table("prices") == prices);
        EXPECT_EQ(Table("extra"), "extra");
    }
}

TEST_F(ContentUpdate, AFastTransferIsSpreadOverFrames) {
    StartUp(false);
    server.Serve(kPrices, std::string(4 << 20, 'p'));
    float progress = 0;
    const auto follow = [&](float share) { EXPECT_LT(share - std::exchange(progress, share), 0.15f); };
    resources.Download("game-112", "tables/prices.txt", {}, {*this, follow});
    Drain();
    EXPECT_EQ(FileSize(CachePath(kPrices)), 4u << 20);
}

TEST_F(ContentUpdate, ALostTableFallsBackToTheShippedOneAndIsFetchedAgain) {
    server.Publish(2, {{kPrices, "updated"}});
    for (const bool deleted : {true, false}) {
        StartUp();
        EXPECT_EQ(Cached(kPrices), "updated");
        Write(CachePath(kPrices), "");
        if (deleted) RemoveFile(CachePath(kPrices));
        EXPECT_EQ(Table("prices"), "shipped");
    }
    StartUp();
    EXPECT_EQ(Table("prices"), "updated");
}

TEST_F(ContentUpdate, UnsafeNamesReachNeitherTheServerNorTheDisk) {
    server.Publish(2, {{"game-112/../../escape.txt", "evil"}});
    support::LogCapture log;
    StartUp();
    // In a list | separates the fields and a line break the entries, so such a name could not be
    // recorded; the first one would lead out of the folder.
    for (const char* name : {"../../../escape", "a|b", "a\nb"})
        EXPECT_EQ(Preload(NoteAssetManager::Instance(), name), -1);
    EXPECT_FALSE(resources.SaveToCache("../escape.txt", "evil"));

    EXPECT_EQ(server.RequestCount(), 3u) << "the index and two lists";
    EXPECT_FALSE(FileExists(CachePath("../escape.txt")));
    EXPECT_TRUE(log.Contains("Refused"));
}

TEST_F(ContentUpdate, OneAddressIsFetchedOnceForItsLatestCallerAndOneRequestEndsInAFrame) {
    StartUp(false);
    server.Serve("notes/what? 100%", "odd");
    server.Serve("Notes/Kept.txt", "kept");
    std::vector<std::string> answers;
    std::set<int64_t> frames;
    const auto ask = [&](const std::string& path, const std::string& caller) {
        const auto note = [&, caller](const Response& response) {
            answers.push_back(caller + ":" + response.body);
            frames.insert(Time::FrameCount());
        };
        resources.LoadFromRemote({.path = path, .onload = {*this, note}});
    };
    ask("Notes/What? 100%", "first");
    ask("Notes/What? 100%", "second");
    ask("Notes/Kept.txt", "third");
    Drain();

    EXPECT_THAT(answers, testing::UnorderedElementsAre("second:odd", "third:kept"));
    EXPECT_EQ(frames.size(), 2u);
    EXPECT_EQ(server.RequestCount(), 2u);
}

}  // namespace
}  // namespace game
