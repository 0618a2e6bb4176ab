/*
 * Checks the text search and the suggestions of the song list on small hand-made lists, comparing
 * the ids of the results in order.
 */
#include "screens/song_list/song_search.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

SongPtr Song(int id, int unlockType, std::string name = "", std::string author = "") {
    const auto song = std::make_shared<SongData>();
    song->SongId = id;
    song->UnlockType = unlockType;
    song->Name = std::move(name);
    song->Author = std::move(author);
    return song;
}

std::vector<int> Ids(const SongList& songs) {
    std::vector<int> ids;
    for (const SongPtr& song : songs) ids.push_back(song->SongId);
    return ids;
}

TEST(ScreensSongSearch, FindsAnyWordLiterallyInNameOrArtist) {
    const SongList songs{Song(1, 0, "Blue Wave", "Ann"), Song(2, 1, "Red (Live)", "Bob"), Song(3, 2, "ВОЛНА", "Émile"),
                         Song(4, SongData::kHidden, "Blue Secret", "Ann")};
    // Words are alternatives: "bob wave" finds song 1 by its name and song 2 by its artist. Hidden
    // song 4 is never found. A blank query or one unknown word finds nothing, while a doubled
    // space or a trailing tab brings every song that is not hidden.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {}},       {"   ", {}}, {"  bLUE ", {1}},      {"bob wave", {1, 2}}, {"волна", {3}},
        {"éMILE", {3}}, {"(", {2}},  {"zz  zz", {1, 2, 3}}, {"zz\t", {1, 2, 3}},  {".*", {}},
    };
    for (const auto& [typed, ids] : cases) EXPECT_EQ(Ids(FindSongs(SearchQuery(typed), songs)), ids) << typed;
}

TEST(ScreensSongSearch, SuggestsLockedHotSongsThenOtherLockedOnesThenTheHotRest) {
    const SongList songs{Song(1, 0), Song(2, 1), Song(3, SongData::kHidden), Song(4, 2), Song(5, 0), Song(6, 4),
                         Song(7, 0), Song(8, 0)};
    const SongList hot{songs[6], songs[5], songs[0], songs[4], songs[7]};

    // Hot songs are 7, 6, 1, 5, 8. Locked 6 leads, then locked 2 and 4 in list order, then 7, 1
    // and 5. Song 3 is hidden, and 8 no longer fits into the six places.
    EXPECT_EQ(Ids(GetMostPopularList(hot, songs)), (std::vector{6, 2, 4, 7, 1, 5}));
}

}  // namespace
}  // namespace game
