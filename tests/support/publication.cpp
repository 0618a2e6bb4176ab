/*
 * Supplies what is needed to play the whole game against a ContentServer: options for the first
 * start, play scripts, and tables made from the shipped ones. PlayTwoStarts brings them together,
 * running the game twice on one data folder so that the second start meets what the first one
 * stored. The readers return an empty string for a file that they cannot read and report nothing,
 * so a caller that depends on the contents has to check them.
 */
#include "support/publication.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/files.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/text.hpp"
#include "support/engine.hpp"

namespace support {

// Each option and its value are separate arguments. The three unlock keys are the ones that the
// end of Visit expects to be 1, so the two change together.
const std::vector<std::string> kOwned = {"--pref", "my_is_first_start=0",  "--pref", "3_IsUnLock=1",
                                         "--pref", "HairId4_IsUnLock=1",   "--pref", "PlayerHairID=4",
                                         "--pref", "SurferId7_IsUnLock=1", "--pref", "PlayerSurferID=7"};
// Visit expects exactly this count after it has closed each GetDiamondWnd, which shows that
// nothing was spent.
const std::vector<std::string> kWallet = {"--pref", "DiamondCount=100"};

// `before` is pasted in as it is, so it must be empty or made of whole lines, each with its line
// break; otherwise its last step would run into the tap that follows.
std::string Visit(const std::string& before) {
    return "until PrepareWnd 60\n"
           "gone StartUpWnd\n" +
           before +
           "tap PrepareWnd/SonglistBtn\n"
           "tap \"SongListWnd/NormalSongCard[text=Coconut Radio]/PlayMusicBtn\"\n"
           "until \"SongListWnd/NormalSongCard[text=Coconut Radio]/Pause\"\n"
           "tap \"SongListWnd/NormalSongCard[text=Mango Carnival]/diamondBtn\"\n"
           "tap GetDiamondWnd/CloseBtn\n"
           "expect pref DiamondCount 100\n"
           "expect pref 5_IsUnLock unset\n"
           "tap \"SongListWnd/NormalSongCard[text=Mirror Ball Sundae]/playBtn\"\n"
           "gone SongListWnd\n"
           "expect text PrepareWnd/SongNameTxt \"Mirror Ball Sundae\"\n"
           "tap PrepareWnd/SkinBtn\n"
           "tap StoreWnd/Content/1\n"
           "tap StoreWnd/DiamondButton\n"
           "tap GetDiamondWnd/CloseBtn\n"
           "expect pref DiamondCount 100\n"
           "expect pref SkinId2_IsUnLock unset\n"
           "tap StoreWnd/CloseButton\n"
           "gone StoreWnd\n"
           "tap PrepareWnd/StartBtn\n"
           "until Rider/HairBob\n"
           "until Rider/BoardRocket\n"
           "pilot on\n"
           "until SettlementWnd 200\n"
           "expect pref 3_IsUnLock 1\n"
           "expect pref HairId4_IsUnLock 1\n"
           "expect pref SurferId7_IsUnLock 1\n";
}

// `after` may be empty. Otherwise it is called with 1 and then 2, each time once that game's
// process has ended.
void PlayTwoStarts(ContentServer& server, const std::string& script, const std::vector<std::string>& firstStart,
                   const AfterStart& after) {
    const std::string data = TemporaryFolder();
    for (size_t start = 1; start <= 2; ++start) {
        SCOPED_TRACE(fmt::format("start {}", start));
        std::vector<std::string> arguments = {"--set", "content_server=" + server.Address()};
        // The second start does without these options, so what they set has to come from the data
        // folder. The wallet is given both times, and so does not depend on what the first start
        // left.
        if (start == 1) arguments.insert(arguments.end(), firstStart.begin(), firstStart.end());
        arguments.insert(arguments.end(), kWallet.begin(), kWallet.end());
        const GameExit game = PlayInOwnProcess(data, script, arguments);
        // Does not stop the test, so the second start is played even if the first one failed.
        EXPECT_EQ(game.status, 0) << game.output;
        if (after) after(start, game);
    }
}

void PlayTwoStarts(ContentServer& server, const std::string& path, const std::string& script,
                   const std::vector<std::string>& firstStart) {
    PlayTwoStarts(server, script, firstStart, [&](size_t start, const GameExit&) {
        if (path.empty()) return;
        // The server's list keeps growing over both starts, so the sizes must be 1 and then 2:
        // exactly one request per start. A repeated request within a start fails this too.
        EXPECT_EQ(server.RangesAsked(path).size(), start) << path << " is asked for again at each start";
    });
}

std::string SongsWithARemoteOne() {
    const std::string songs = ShippedText("songdata");
    // The line break ties the match to the start of a line, so that a key such as 14 is not taken
    // for 4.
    const size_t row = songs.find("\n4\t");
    EXPECT_NE(row, std::string::npos) << "the fourth song has changed";
    // The new row takes the place of the whole old one. What follows is copied from the line break
    // that ends the old row, so that row must have one.
    return songs.substr(0, row) +
           "\n4\t4\tRemote Tide\tThe Lagoon Club\t0\tremote_tide\tremote_tide\tremote_tide\t0\t0\t1\tlagoon\t1\t"
           "26.67\t44.44\t108\t500" +
           songs.substr(songs.find('\n', row + 1));
}

// The remote song borrows shipped files under paths of its own. Chart and sound are both those of
// first_splash, so they belong together.
ContentServer::Files RemoteSong() {
    return {{std::string(kGroup) + "/tables/songdata.txt", SongsWithARemoteOne()},
            {kChart, Generated("Notes/first_splash.txt")},
            {kSound, Generated("Sounds/Songs/first_splash.ogg")},
            {kCover, Generated("Sprites/Store/hair_buns.png")}};
}

// The first try must bring up a pill, and not one with the no-connection text. The second checks
// only that the game gets back to PrepareWnd.
const char kTryTheRemoteSongTwice[] =
    "tap PrepareWnd/SonglistBtn\n"
    "tap \"SongListWnd/NormalSongCard[text=Remote Tide]/playBtn\"\n"
    "until HintBoxWnd/Pill 30\n"
    "gone \"HintBoxWnd/Pill[text=No connection. Please try again.]\" 0.1\n"
    "until PrepareWnd\n"
    "tap PrepareWnd/SonglistBtn\n"
    "tap \"SongListWnd/NormalSongCard[text=Remote Tide]/playBtn\"\n"
    "until PrepareWnd 30\n";

const char kShowTheCoverTwice[] =
    "tap PrepareWnd/SonglistBtn\n"
    "until \"SongListWnd/NormalSongCard[text=Remote Tide]\"\n"
    "wait 1\n"
    "tap SongListWnd/CloseButton\n"
    "gone SongListWnd\n";

std::vector<std::string> ShippedTables() {
    const std::string manifest =
        engine::ReadFile(engine::Resources::ShareFolder() + "/content/" + kGroup + ".ver.txt").value_or("");
    std::vector<std::string> tables;
    for (const std::string_view line : engine::Split(manifest, "\n")) {
        if (!line.starts_with("tables/")) continue;
        const std::string file(line.substr(0, line.find('|')));
        // Takes off "tables/", 7 characters, and the extension, 4: "tables/songdata.txt" has 19,
        // which leaves the 8 of "songdata".
        tables.push_back(file.substr(7, file.size() - 7 - 4));
    }
    return tables;
}

std::string ShippedText(const std::string& table) {
    const std::string path =
        fmt::format("{}/content/{}/tables/{}.txt", engine::Resources::ShareFolder(), kGroup, table);
    return engine::ReadFile(path).value_or("");
}

// Repeats the last row under new keys until there are `rows` of them; a table that already has as
// many gains none. It needs at least one row to copy.
std::string GrownTable(const std::string& table, size_t rows) {
    std::string text = ShippedText(table);
    while (text.ends_with('\n')) text.pop_back();
    const size_t lineCount = engine::Split(text, "\n", engine::EmptyParts::Drop).size();
    // A copy: the rows added below move the text, and views into it with it.
    const std::string lastRow = text.substr(text.rfind('\n') + 1);
    const std::vector<std::string_view> last = engine::Split(lastRow, "\t");
    // The 2 are the description and the names. With 12 rows and 15 wanted, the keys 1001 to 1003
    // are added. They are unique only as long as the shipped keys stay below 1001.
    for (size_t key = 1001, count = lineCount - 2; count < rows; ++key, ++count) {
        text += '\n';
        for (size_t cell = 0; cell < last.size(); ++cell) {
            if (cell > 0) text += '\t';
            // Any cell equal to the old key follows the new one, so a row that repeats its key in
            // another column stays consistent.
            text += last[cell] == last[0] ? std::to_string(key) : std::string(last[cell]);
        }
    }
    return text + "\n";
}

std::string Generated(const std::string& file) {
    return engine::ReadFile(engine::Resources::ShareFolder() + "/generated/" + file).value_or("");
}

}  // namespace support
