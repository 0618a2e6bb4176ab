#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/song_data.hpp"

namespace game {

/// What the player typed, cut into words at every blank and tab. Two in a row give an empty word.
class SearchQuery {
public:
    explicit SearchQuery(std::string_view typed);

    bool Empty() const { return m_words.size() == 1 && m_words.front().empty(); }

    /// Whether any of the words is in the text, in any case. An empty word, or an empty query, is in every text.
    bool Matches(std::string_view text) const;

private:
    std::vector<std::string> m_words;
};

/// The songs whose name or artist matches, in the order given. An empty query finds none.
SongList FindSongs(const SearchQuery& query, const SongList& songs);

/// Up to six suggestions: the locked hot songs, then other locked ones, then the rest of the hot ones.
SongList GetMostPopularList(const SongList& hotSongs, const SongList& songs);

}  // namespace game
