/*
 * Starts two previews in a row whose files cannot be played and checks that the first, overtaken
 * request stays silent while the second reports its failure.
 */
#include "screens/song_list/song_preview.hpp"

#include "content/content_fixture.hpp"

namespace game {
namespace {

using ScreensSongPreview = ContentFixture;

TEST_F(ScreensSongPreview, OnlyTheLatestRequestReportsBack) {
    server.Publish(2, {{"resources/sounds/first", "no sound"}, {"resources/sounds/second", "no sound"}});
    StartUp();

    std::vector<std::pair<int, int>> reports;
    const auto request = [&](int id, const char* file) {
        const auto song = std::make_shared<SongData>();
        song->SongId = id;
        song->File = file;
        // Starts at 1 so that the -1 checked at the end must have been written by the failed load.
        song->downLoadProgress = 1;
        TryMusicStart(song, {*this, [&reports, id](int index) { reports.emplace_back(id, index); }}, {});
        return song;
    };
    request(1, "first");
    const SongPtr latest = request(2, "second");
    Drain();

    // Both loads fail, yet a single report arrives: index -1, for song 2.
    EXPECT_THAT(reports, testing::ElementsAre(testing::Pair(2, -1)));
    EXPECT_EQ(latest->downLoadProgress, -1);
}

}  // namespace
}  // namespace game
