/*
 * Turns typed text into lowercase words, filters songs by them, and picks suggestions for an empty
 * search. The results share the rows of the lists passed in and copy no song.
 */
#include "screens/song_list/song_search.hpp"

#include <algorithm>

#include "engine/core/text.hpp"

namespace game {
namespace {

constexpr size_t kSuggestionCount = 6;

std::string_view WithoutOuterBlanks(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

bool IsHidden(const SongData& song) { return song.UnlockType == SongData::kHidden; }

}  // namespace

SearchQuery::SearchQuery(std::string_view typed) {
    // Trimming comes before the split, because a blank at the end would add an empty word, which
    // is found in every text: "moon " would then match all songs.
    for (std::string_view word : Split(WithoutOuterBlanks(typed), " \t")) m_words.push_back(ToLower(word));
}

bool SearchQuery::Matches(std::string_view text) const {
    const std::string lowered = ToLower(text);
    return std::ranges::any_of(m_words, [&](const std::string& word) { return lowered.find(word) != lowered.npos; });
}

SongList FindSongs(const SearchQuery& query, const SongList& songs) {
    SongList found;
    if (query.Empty()) return found;

    std::ranges::copy_if(songs, std::back_inserter(found), [&](const SongPtr& song) {
        return !IsHidden(*song) && (query.Matches(song->Name) || query.Matches(song->Author));
    });
    return found;
}

SongList GetMostPopularList(const SongList& hotSongs, const SongList& songs) {
    SongList suggested;
    const auto suggest = [&suggested](const SongPtr& song) {
        // A song already taken is passed over, so the three passes below may overlap. Rows are
        // compared by pointer, not by id, so both lists must share the same row objects.
        if (suggested.size() < kSuggestionCount && std::ranges::count(suggested, song) == 0) suggested.push_back(song);
    };
    for (const SongPtr& song : hotSongs) {
        if (!song->IsUnLock()) suggest(song);
    }
    for (const SongPtr& song : songs) {
        if (!song->IsUnLock() && !IsHidden(*song)) suggest(song);
    }
    std::ranges::for_each(hotSongs, suggest);
    return suggested;
}

}  // namespace game
