/*
 * Covers the lists that say which files exist: how their text is parsed and refused, which paths
 * and sizes are accepted, and how stored, built-in and published lists are combined. The first
 * tests call the manifest functions directly on text. The later ones go through start-up or
 * BeginInit and compare the records written to the cache or held by the downloader. The packing
 * tool is run as well, so that its output is proved readable by the same code.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "content/content_fixture.hpp"
#include "content/manifests/manifest_reading.hpp"
#include "engine/device/device.hpp"
#include "framework/const.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ContentManifestText, PublishedListsTakeEitherSeparatorAndSkipWhatIsMalformedOrUnsafe) {
    std::vector<std::string> refused;
    // The text mixes a byte order mark, CRLF, LF and a lone CR, a blank line and both separators.
    // Of the refused lines, one has no size, one has a size beyond 32 bits and one leads out of
    // its folder.
    const auto list = manifest::ParseFileList(
        "\xEF\xBB\xBFVer:7|FileCount:2\r\na.txt|h1|3\n\nb c.txt@h2@40\rshort|h\nbig|h|9999999999\n../up|h|1\n",
        manifest::Form::Published, refused);

    ASSERT_TRUE(list);
    EXPECT_EQ(Format(*list, manifest::Form::Published), "Ver:7|FileCount:2\na.txt|h1|3\nb c.txt|h2|40\n");
    EXPECT_THAT(refused, ElementsAre("short|h", "big|h|9999999999", "../up|h|1"));
    // A page without the version header is refused as a whole, not line by line.
    EXPECT_FALSE(manifest::ParseFileList("<html>Sign in</html>", manifest::Form::Published, refused));
}

TEST(ContentManifestText, TheIndexRefusesGroupsThatLeadOutOfTheCache) {
    std::vector<std::string> refused;
    // The second line is a group whose name merely contains "Ver:", so it must not be taken for a
    // header; its surplus field is dropped. The other two lead upwards or to an absolute path.
    const auto index = manifest::ParseIndex("Ver:3\nxVer:9|cdn/|h|2|extra\ng|../|h|1\n/etc||h|1\n", refused);

    EXPECT_EQ(Format(index), "Ver:3\nxVer:9|cdn/|h|2\n");
    EXPECT_EQ(refused.size(), 2u);
}

TEST(ContentManifestText, SafePathsStayInTheirFolderAndOnTheirLine) {
    // Dots inside a name are harmless; only a part that is exactly ".." climbs. Among the bad
    // paths, "|" and the line break would split the list's own lines.
    for (const char* path : {"notes/a.txt", "a..b/..c", "sounds/曲 #1"})
        EXPECT_TRUE(manifest::IsSafePath(path)) << path;
    for (const char* path : {"/a", "\\a", "..", "a/../b", "a\\..\\b", "a/..", "a|b", "a\nb", "a\x7F"}) {
        EXPECT_FALSE(manifest::IsSafePath(path)) << path;
    }
}

TEST(ContentManifestBounds, ANameWithAPartLongerThanAFileSystemStoresIsUnsafe) {
    const std::string longest(manifest::kLongestNamePart, 'n');
    EXPECT_TRUE(manifest::IsSafePath("covers/" + longest));
    EXPECT_FALSE(manifest::IsSafePath("covers/" + longest + "n"));
    // The limit holds for each part by itself, folders included, not for the whole path.
    EXPECT_FALSE(manifest::IsSafePath(longest + "n/a.png"));
}

TEST(ContentManifestBounds, ADownloadMustFitInTheCacheWithItsPartialExtension) {
    // The partial file's name adds ".temp" to the last part, and the limit counts the byte that ends the path.
    EXPECT_TRUE(manifest::FitsInCache("/c", "g", std::string(250, 'n')));
    // 250 characters plus the 5 of ".temp" make 255, which still fits; 251 make 256, which does
    // not.
    EXPECT_FALSE(manifest::FitsInCache("/c", "g", std::string(251, 'n')));
    // One slash and 4085 letters make 4086, "/g/a.temp" adds 9 and the ending byte 1, which is
    // exactly 4096. One more letter is too many.
    const std::string deep = "/" + std::string(4096 - 1 - std::string_view("/g/a.temp").size() - 1, 'f');
    EXPECT_TRUE(manifest::FitsInCache(deep, "g", "a"));
    EXPECT_FALSE(manifest::FitsInCache(deep + "f", "g", "a"));
    // A relative cache folder is counted from where the game runs.
    const std::string relative(4096 - 1 - std::string_view("/g/a.temp").size() - 1, 'f');
    EXPECT_FALSE(manifest::FitsInCache(relative, "g", "a"));
}

TEST(ContentManifestBounds, AListOfMoreLinesThanItsGroupsBoundIsRefusedWhole) {
    const size_t most = manifest::MostFileLines(Const::RES_GROUP);
    EXPECT_LT(most, manifest::MostFileLines(Const::RES_GROUP1)) << "the start-up fetches the tables' group whole";
    std::string text = "Ver:2|FileCount:0\n";
    // The header counts as a line, so the loop adds most - 1 files to reach the bound exactly.
    for (size_t line = 1; line < most; ++line) text += fmt::format("tables/t{}.txt|h|1\n", line);
    const auto atTheBound = manifest::ReadFileList(text, manifest::Form::Published, nullptr, most);
    ASSERT_TRUE(atTheBound);
    EXPECT_EQ(atTheBound->files.size(), most - 1);
    EXPECT_FALSE(manifest::ReadFileList(text + "tables/one_more.txt|h|1\n", manifest::Form::Published, nullptr, most));
    EXPECT_TRUE(manifest::ReadFileList(text + "\n\r\n", manifest::Form::Published, nullptr, most)) << "empty lines";
}

class ContentRecords : public ContentFixture {};

TEST_F(ContentRecords, AFirstRunStoresTheBuiltInRecordUnlessTheDiskIsFull) {
    Ship(1, {{"game-112/a.txt", "abc"}});
    Device::Override().freeDiskMegabytes = 10;
    StartUp(false);
    EXPECT_FALSE(FolderExists(resources.cacheurl));

    // 10 MB free is still too little and 11 is enough. In the record below, 3 is the length of
    // "abc".
    Device::Override().freeDiskMegabytes = 11;
    StartUp(false);
    EXPECT_EQ(Cached("game-112.ver.txt"), "Ver:1|FileCount:1\na.txt|qZk+NkcGgWq6PiVxeFDCbJzQ2J0=|3|1\n");
    EXPECT_THAT(Cached("vercache.ver.txt"),
                testing::MatchesRegex(R"(Ver:1.game-112\|\|.{28}\|1.resources\|\|.{28}\|0.)"));
    EXPECT_EQ(server.RequestCount(), 0u);
}

// The built-in list has version 7 and meets a stored 9 and then a stored 5. For "both", the newer
// list decides: code 18 from the store, then 1 from the shipment. Three files remain either way,
// because me@home is kept from the store, new/file is added from the shipment, and the two
// malformed lines are dropped.
TEST_F(ContentRecords, TheNewerOfTheStoredAndTheBuiltInListWins) {
    Ship(7, {{"game-112/both", "x"}, {"game-112/new/file", "x"}});
    Write(CachePath("vercache.ver.txt"), "Ver:1\ngame-112||h|2\nretired||h|1\ngarbage\n");

    for (const auto& [stored, code] : {std::pair{9, 18}, {5, 1}}) {
        Write(CachePath("game-112.ver.txt"),
              "Ver:" + std::to_string(stored) + "|FileCount:2\nboth|h|5|18\nme@home|h|6|2\ntorn|h\nodd|h|1|0\n");
        resources.BeginInit("", {}, {"game-112"}, 5, false);

        const VerInfo& group = *resources.verLocal.FindGroup("game-112");
        EXPECT_EQ(group.listverid, std::max(stored, 7));
        EXPECT_EQ(group.listfiles().size(), 3u);
        EXPECT_EQ(group.Find("both")->ToLine().code, code);
        EXPECT_EQ(group.Find("me@home")->state, ResState_UseDownloaded);
        // The folder is given with a backslash and must still find the file listed with a slash.
        EXPECT_THAT(resources.verLocal.GetResInfoList("game-112\\new"), ElementsAre(group.Find("new/file")));
        EXPECT_FALSE(resources.CheckGroupExist("retired"));
    }
}

TEST_F(ContentRecords, ThePackingToolWritesAFolderThatTheGameUpdatesFrom) {
    const std::string source = FolderWith({{"tables/prices.txt", "packed"}, {"songs/Big Wave.ogg", "sound"}});
    const std::string output = support::TemporaryFolder();
    const std::string command = Resources::ShareFolder() + "/../../bin/content_pack " + output +
                                " 2 game-112/tables=" + source + "/tables resources/sounds=" + source + "/songs";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Cutting off the output folder and its slash leaves the path under which the game asks the
    // server for the file.
    for (const std::string& file : ListFiles(output)) server.Serve(file.substr(output.size() + 1), *ReadFile(file));

    StartUp();
    EXPECT_EQ(Table("prices"), "packed");
    EXPECT_THAT(Cached("resources.ver.txt"), HasSubstr("sounds/Big Wave|"));
    // The table arrived with the start-up, but the song was only listed, without its extension,
    // and has to be downloaded by name.
    resources.Download("resources", "sounds/Big Wave", {});
    Drain();
    EXPECT_EQ(Cached("resources/sounds/Big Wave"), "sound");
}

// Does without the fixture, which would point localurl at a made-up shipment.
TEST(ContentBuiltIn, ListsBothGroupsAndTheShippedTables) {
    ResmgrNative& resources = ResmgrNative::Instance();
    resources.BeginInit("", {}, {"game-112", "resources"}, 5, false);

    EXPECT_TRUE(resources.CheckGroupExist("resources"));
    EXPECT_TRUE(resources.CheckFileExist("game-112", "tables/road.txt"));
    EXPECT_TRUE(resources.CheckFileExist("game-112", "tables/songdata.txt"));
}

}  // namespace
}  // namespace game
