#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/manifests/manifest_reading.hpp"
#include "gameplay/road/chart.hpp"
#include "support/blank_png.hpp"
#include "support/content_server.hpp"
#include "support/publication.hpp"

// A server publishes a file that reads, but would cost a player more than the game can afford: a picture far larger
// than the game draws, a table or a chart of too many rows, a manifest of too many lines, a name too long to store.
// Each start on one data folder must reach a usable song list and store within the game's memory, the process's peak
// as the system counted it; a file at its bound is taken once, and a refused one is asked for once a start.

namespace game {
namespace {

using support::ContentServer;
using support::kGroup;
using support::kOwned;
using support::Visit;

/// What the game may hold at once. Under the address sanitizer the game's process also holds the sanitizer's shadow
/// and its quarantine of freed blocks, some ten times what the game does: that build is not held to the budget.
#ifdef __SANITIZE_ADDRESS__
constexpr size_t kMemoryBudgetBytes = SIZE_MAX;
#else
constexpr size_t kMemoryBudgetBytes = size_t{300} << 20;
#endif

/// The remote song's chart: a note every millisecond from the first second on, `rows` of them.
std::string LongChart(size_t rows) {
    std::string text = "StartTime\nStartTime\tType\tStartEnd\tLine1\tLine2\tLine3\n";
    for (size_t row = 0; row < rows; ++row) text += fmt::format("{}\t1\tsingle\t0\t0\t0\n", 1000 + row);
    return text;
}

struct CostlyCase {
    const char* name;
    /// What the server holds.
    std::function<ContentServer::Files()> files;
    /// The file that is refused, or taken, and its fate.
    std::string path;
    bool refused = true;
    /// What the start does before the visit.
    std::string before;
};

void PrintTo(const CostlyCase& tried, std::ostream* out) { *out << tried.name; }

std::string Table(const std::string& name) { return fmt::format("{}/tables/{}.txt", kGroup, name); }

/// A shipped table grown to `rows` rows, alone on the server.
CostlyCase Grown(const char* name, const std::string& table, size_t rows, bool refused) {
    return {name,
            [=] {
                return ContentServer::Files{{Table(table), support::GrownTable(table, rows)}};
            },
            Table(table), refused};
}

std::vector<CostlyCase> CostlyCases() {
    const size_t mostOutfits = 500, mostSongs = 2000;
    return {
        {"HugeCover",
         [] {
             ContentServer::Files files = support::RemoteSong();
             files[support::kCover] = support::BlankPng(20000, 20000);
             return files;
         },
         support::kCover, true, support::kShowTheCoverTwice},
        Grown("OutfitsBeyondTheirBound", "ActorCloth", mostOutfits + 1, true),
        Grown("OutfitsAtTheirBound", "ActorCloth", mostOutfits, false),
        Grown("SongsBeyondTheirBound", "songdata", mostSongs + 1, true),
        Grown("SongsAtTheirBound", "songdata", mostSongs, false),
        {"ChartBeyondItsBound",
         [] {
             ContentServer::Files files = support::RemoteSong();
             files[support::kChart] = LongChart(Chart::kMostRows + 1);
             return files;
         },
         support::kChart, true, support::kTryTheRemoteSongTwice},
    };
}

class AppCostlyPublication : public testing::TestWithParam<CostlyCase> {};

TEST_P(AppCostlyPublication, EveryStartStaysWithinTheGamesMemoryAndARefusedFileIsAskedForOnceAStart) {
    const CostlyCase& tried = GetParam();
    ContentServer server;
    server.Publish(2, tried.files());
    support::PlayTwoStarts(server, Visit(tried.before), kOwned, [&](size_t start, const support::GameExit& game) {
        EXPECT_LT(game.peakMemoryBytes, kMemoryBudgetBytes);
        const size_t asked = server.RangesAsked(tried.path).size();
        if (tried.refused) {
            EXPECT_EQ(asked, start) << tried.path << " is refused, and asked for again once at the next start";
        } else {
            EXPECT_EQ(asked, 1u) << tried.path << " is taken at the first start";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Forms, AppCostlyPublication, testing::ValuesIn(CostlyCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Manifests

constexpr char kIndex[] = "config/allver-112.ver.txt";

/// Publishes the remote song with a manifest of the tables' group to which `extra` adds lines, and an index that gives
/// that manifest's hash.
void PublishWithAManifestOf(ContentServer& server, const std::string& extra) {
    const ContentServer::Files files = support::RemoteSong();
    server.Publish(2, files);
    ContentServer::Files published = support::WithManifests(2, files);
    const std::string manifest = published[std::string(kGroup) + ".ver.txt"] + extra;
    server.Serve(std::string(kGroup) + ".ver.txt", manifest);
    server.Serve(kIndex, fmt::format("Ver:2\n{}||{}|1\nresources||{}|0\n", kGroup, support::ContentHash(manifest),
                                     support::ContentHash(published["resources.ver.txt"])));
}

TEST(AppCostlyPublication, AManifestOfTooManyLinesIsRefusedWholeAndNoneOfItsFilesIsAskedFor) {
    std::string extra;
    for (size_t line = 0; line < manifest::MostFileLines(kGroup); ++line)
        extra += fmt::format("tables/missing_{}.txt|2jmj7l5rSw0yVb/vlWAYkK/YBwk=|10\n", line);
    ContentServer server;
    PublishWithAManifestOf(server, extra);
    const std::string list = std::string(kGroup) + ".ver.txt";
    support::PlayTwoStarts(server, Visit(), kOwned, [&](size_t start, const support::GameExit& game) {
        EXPECT_LT(game.peakMemoryBytes, kMemoryBudgetBytes);
        EXPECT_EQ(server.RangesAsked(list).size(), start) << "the list is not adopted, so it is asked for again";
        EXPECT_EQ(server.RangesAsked(Table("songdata")).size(), 0u) << "none of its files is asked for";
        EXPECT_EQ(server.RangesAsked(std::string(kGroup) + "/tables/missing_0.txt").size(), 0u);
    });
}

TEST(AppCostlyPublication, ANameTooLongToStoreIsNeverDownloaded) {
    const std::string name = "tables/" + std::string(300, 'n') + ".txt";
    ContentServer server;
    PublishWithAManifestOf(server, name + "|2jmj7l5rSw0yVb/vlWAYkK/YBwk=|10\n");
    server.Serve(std::string(kGroup) + "/" + name, "0123456789");
    support::PlayTwoStarts(server, Visit(), kOwned, [&](size_t, const support::GameExit& game) {
        EXPECT_LT(game.peakMemoryBytes, kMemoryBudgetBytes);
        EXPECT_EQ(server.RangesAsked(std::string(kGroup) + "/" + name).size(), 0u);
        EXPECT_EQ(server.RangesAsked(Table("songdata")).size(), 1u) << "the rest of the list is taken";
    });
}

}  // namespace
}  // namespace game
