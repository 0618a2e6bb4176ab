#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/files.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/text.hpp"
#include "support/content_server.hpp"
#include "support/damaged_texts.hpp"
#include "support/engine.hpp"
#include "support/publication.hpp"

// A server publishes a broken file with its right hash, and a player starts the game twice on one data folder. Each
// start must reach a usable window and let the player preview and play songs, shop and finish a run, with nothing
// owned lost, nothing locked made free, no diamond made by a purchase, and the broken file asked for again.

namespace game {
namespace {

using support::ContentServer;
using support::kChart;
using support::kCover;
using support::kGroup;
using support::kOwned;
using support::kShowTheCoverTwice;
using support::kSound;
using support::kTryTheRemoteSongTwice;
using support::PlayTwoStarts;
using support::RemoteSong;
using support::ShippedText;
using support::SongsWithARemoteOne;
using support::Visit;

// Tables

/// What makes the game read a table that is read only in some languages or channels. A stored channel is kept only
/// while the table of channels is the one seen last, so that one's fingerprint (its names and weights) goes with it.
std::vector<std::string> ReadersOf(const std::string& table) {
    static const std::map<std::string, std::vector<std::string>> readers{
        {"songdata_es", {"Language=Spanish"}},
        {"songdata_pt", {"Language=Portuguese"}},
        {"songdata_ru", {"Language=Russian"}},
        {"config_xinwanfa", {"OtherChannel=124_xinwanfa", "ChannelString=standard1"}}};
    const auto reader = readers.find(table);
    if (reader == readers.end()) return {};
    std::vector<std::string> arguments;
    for (const std::string& preference : reader->second) arguments.insert(arguments.end(), {"--pref", preference});
    return arguments;
}

struct TableCase {
    std::string table;
    std::string damage;
};

void PrintTo(const TableCase& tried, std::ostream* out) { *out << tried.damage << " " << tried.table; }

/// Every damage on the tables that the run and the song list stand on, and a few on each other table, so that every
/// table and every damage is tried without the whole matrix. A damage that would change nothing in a table is passed
/// over.
std::vector<TableCase> TableCases() {
    const std::vector<std::string> everyDamage = {"songdata", "Global", "road", "ActorCloth"};
    constexpr size_t kFew = 3;
    const auto& damages = support::TableDamages();
    std::vector<TableCase> cases;
    size_t next = 0;
    for (const std::string& table : support::ShippedTables()) {
        const std::string text = ShippedText(table);
        const bool all = std::ranges::count(everyDamage, table) > 0;
        size_t taken = 0;
        for (size_t tried = 0; tried < damages.size() && taken < (all ? damages.size() : kFew); ++tried) {
            const support::Damage& damage = damages[(all ? tried : next++) % damages.size()];
            if (damage.apply(text) == text) continue;
            cases.push_back({table, damage.name});
            ++taken;
        }
    }
    return cases;
}

/// Whether the damage leaves a form of the table that the game reads as its format says, which is then taken and not
/// asked for again: the visit must hold all the same.
bool ReadsAsASaneTable(const std::string& table, const std::string& damage) {
    // Cells beyond the names are ignored.
    if (damage == "ExtraCells") return true;
    // A region named twice is served by its later row.
    if (damage == "DuplicateKeys") return table.starts_with("config");
    // Only the ids of hot songs matter, and the damage leaves them.
    if (table == "HotSongData") return damage == "HugeNumbers" || damage == "NegativeNumbers";
    // Rows short only of cells that no need names: the road's first half holds its ids and templates, the row cut in
    // the middle of the backgrounds keeps its id and level, and that of the rewards its level, kind and what it gives.
    if (damage == "MissingCells") return table == "road";
    if (damage == "CutMidRow") return table == "BackgroundData" || table == "RewardData";
    return false;
}

class AppBadPublication : public testing::TestWithParam<TableCase> {};

TEST_P(AppBadPublication, ADamagedTableLeavesTheGamePlayableAndIsFetchedAgain) {
    const auto& [table, damage] = GetParam();
    const std::string original =
        engine::ReadFile(engine::Resources::ShareFolder() + "/content/" + kGroup + "/tables/" + table + ".txt")
            .value_or("");
    ASSERT_FALSE(original.empty()) << table;
    const std::string damaged = support::DamageNamed(damage).apply(original);
    if (damaged == original) GTEST_SKIP() << damage << " changes nothing in " << table;

    const std::string path = fmt::format("{}/tables/{}.txt", kGroup, table);
    ContentServer server;
    server.Publish(2, {{path, damaged}});
    std::vector<std::string> firstStart = kOwned;
    for (const std::string& argument : ReadersOf(table)) firstStart.push_back(argument);
    // The texts of the screens are read from the copy that ships with the game alone, so a download of them is never
    // used and never set aside: it is not asked for again.
    const bool neverRead = table == "Languages";
    const bool taken = neverRead || ReadsAsASaneTable(table, damage);
    PlayTwoStarts(server, taken ? "" : path, Visit(), firstStart);
    if (taken) {
        EXPECT_EQ(server.RangesAsked(path).size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, AppBadPublication, testing::ValuesIn(TableCases()),
                         [](const auto& info) { return info.param.table + "_" + info.param.damage; });

// Songs from the server

/// Plays the remote song from the song list.
const char kPlayTheRemoteSong[] =
    "tap PrepareWnd/SonglistBtn\n"
    "tap \"SongListWnd/NormalSongCard[text=Remote Tide]/playBtn\"\n"
    "until \"PrepareWnd/SongNameTxt[text=Remote Tide]\" 30\n"
    "gone DownloadWnd\n";

TEST(AppBadPublication, TheRemoteSongPlaysWhenNothingIsDamaged) {
    ContentServer server;
    server.Publish(2, RemoteSong());
    PlayTwoStarts(server, "", Visit(kPlayTheRemoteSong), kOwned);
    EXPECT_EQ(server.RangesAsked(kChart).size(), 1u);
    EXPECT_EQ(server.RangesAsked(kSound).size(), 1u);
}

struct FileCase {
    const char* path;
    std::string damage;
};

void PrintTo(const FileCase& tried, std::ostream* out) { *out << tried.damage << " " << tried.path; }

class AppBadPublicationOfASong : public testing::TestWithParam<FileCase> {};

TEST_P(AppBadPublicationOfASong, ADamagedFileIsAFailedLoadAskedForOncePerStart) {
    const auto& [path, damage] = GetParam();
    ContentServer::Files files = RemoteSong();
    files[path] = support::DamageNamed(damage).apply(files[path]);
    ContentServer server;
    server.Publish(2, files);
    // A broken cover leaves the card with the default one, and the song still plays.
    const bool cover = std::string_view(path) == kCover;
    // Two rows at one time are a hop of no length, which the road allows: that chart still plays, and is kept.
    if (std::string_view(path) == kChart && damage == "DuplicateKeys") {
        PlayTwoStarts(server, "", Visit(kPlayTheRemoteSong), kOwned);
        EXPECT_EQ(server.RangesAsked(path).size(), 1u);
        return;
    }
    PlayTwoStarts(server, path, Visit(cover ? kShowTheCoverTwice : kTryTheRemoteSongTwice), kOwned);
}

std::vector<FileCase> FileCases() {
    std::vector<FileCase> cases;
    for (const auto& damage : support::TableDamages()) cases.push_back({kChart, damage.name});
    // A sound cut short still plays, as far as it goes: nothing in the file says that it was longer.
    for (const auto& damage : support::FileDamages()) {
        if (damage.name != std::string_view("CutInHalf")) cases.push_back({kSound, damage.name});
        cases.push_back({kCover, damage.name});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, AppBadPublicationOfASong, testing::ValuesIn(FileCases()), [](const auto& info) {
    const std::string path = info.param.path;
    return path.substr(10, path.find('/', 10) - 10) + "_" + info.param.damage;
});

// Manifests

constexpr char kIndex[] = "config/allver-112.ver.txt";

/// Publishes these files, with the group manifest that `damage` makes of the right one and an index that gives the
/// damaged manifest's hash.
void PublishWithADamagedManifest(ContentServer& server, const ContentServer::Files& files,
                                 std::string (*damage)(std::string_view)) {
    server.Publish(2, files);
    ContentServer::Files published = support::WithManifests(2, files);
    const std::string manifest = damage(published[std::string(kGroup) + ".ver.txt"]);
    server.Serve(std::string(kGroup) + ".ver.txt", manifest);
    server.Serve(kIndex, fmt::format("Ver:2\n{}||{}|1\nresources||{}|0\n", kGroup, support::ContentHash(manifest),
                                     support::ContentHash(published["resources.ver.txt"])));
}

TEST(AppBadPublication, AManifestWithRefusedLinesIsNotAdoptedSoItsFilesAreAskedForAgain) {
    const std::string songs = std::string(kGroup) + "/tables/songdata.txt";
    ContentServer server;
    PublishWithADamagedManifest(server, {{songs, SongsWithARemoteOne()}}, [](std::string_view manifest) {
        return std::string(manifest) + "../../escape.txt|2jmj7l5rSw0yVb/vlWAYkK/YBwk=|0\n";
    });
    PlayTwoStarts(server, std::string(kGroup) + ".ver.txt", Visit(), kOwned);
    EXPECT_EQ(server.RangesAsked("escape.txt").size(), 0u);
}

class AppBadPublicationOfTheIndex : public testing::TestWithParam<support::Damage> {};

TEST_P(AppBadPublicationOfTheIndex, ADamagedIndexLeavesTheBuiltInContentAndIsAskedForAgain) {
    ContentServer server;
    server.Publish(2, {{std::string(kGroup) + "/tables/songdata.txt", SongsWithARemoteOne()}});
    ContentServer::Files published = support::WithManifests(2, {});
    server.Serve(kIndex, GetParam().apply(published[kIndex]));
    PlayTwoStarts(server, kIndex, Visit(), kOwned);
}

INSTANTIATE_TEST_SUITE_P(Index, AppBadPublicationOfTheIndex, testing::ValuesIn(support::FileDamages()),
                         [](const auto& info) { return std::string(info.param.name); });

class AppBadPublicationOfAGroup : public testing::TestWithParam<support::Damage> {};

TEST_P(AppBadPublicationOfAGroup, ADamagedGroupManifestLeavesTheBuiltInContentAndIsAskedForAgain) {
    ContentServer server;
    PublishWithADamagedManifest(server, {{std::string(kGroup) + "/tables/songdata.txt", SongsWithARemoteOne()}},
                                GetParam().apply);
    PlayTwoStarts(server, std::string(kGroup) + ".ver.txt", Visit(), kOwned);
}

INSTANTIATE_TEST_SUITE_P(Group, AppBadPublicationOfAGroup, testing::ValuesIn(support::FileDamages()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
