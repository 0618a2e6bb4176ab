/*
 * Turns the scores into tab-separated tables keyed by name. The scores are sorted by id first, and
 * the hot songs are then picked from that sorted list, so both sets share one order. A missing
 * chorus, an unknown word or a repeated id throws, and no table is returned.
 */
#include "songs/song_tables.hpp"

#include <algorithm>

#include "songs/text.hpp"

namespace songs {
namespace {

constexpr int kFullScore = 500;
constexpr size_t kDaysPerWeek = 7;

const std::map<std::string, int> kUnlockTypes{{"free", 0}, {"diamonds", 1}, {"ad", 2}, {"diamondsOnly", 4}};
// The empty tag is a key of its own, so Lookup gives an untagged song 0 instead of failing.
const std::map<std::string, int> kTags{{"", 0}, {"hot", 1}, {"new", 2}};
const std::map<std::string, int> kRoadColors{{"lagoon", 1}, {"sunset", 2}, {"night_city", 3}, {"candy", 4}};

// The placeholders must keep the order of the header in Catalogue. Some values fill several
// columns: {0} is both SongId and SortId, and {4}, the score's name, is Cover, Note and File.
std::string SongRow(const Score& score) {
    const Listing& song = score.listing;
    const auto preview = std::ranges::find(score.sections, "chorus", &Section::name);
    if (preview == score.sections.end()) Fail("{} has no 'chorus' to preview", score.name);
    return fmt::format(
        "{0}\t{0}\t{1}\t{2}\t{3}\t{4}\t{4}\t{4}\t{5}\t{6}\t{7}\t{8}\t{9}\t{10:.2f}\t{11:.2f}\t{12}\t{13}\n", song.id,
        song.title, song.artist, Lookup(kTags, song.tag, "tag"), score.name,
        Lookup(kUnlockTypes, song.unlock, "way to unlock"), song.price, song.difficulty, song.scene,
        Lookup(kRoadColors, song.scene, "scene"), score.Seconds(preview->startTick), score.Seconds(preview->EndTick()),
        score.tempo, kFullScore);
}

std::string Catalogue(const std::vector<Score>& scores) {
    std::string text =
        "Written by song_builder from the scores\n"
        "SongId\tSortId\tName\tAuthor\tRightUpTag\tCover\tNote\tFile\tUnlockType\tUnlockNum\tHard\tScene\tRoadColor\t"
        "TryStart\tTryEnd\tBPM\tLoveMax\n";
    for (const Score& score : scores) text += SongRow(score);
    return text;
}

std::string Ids(const std::vector<Score>& scores) {
    std::string ids;
    for (const Score& score : scores) ids += fmt::format("{}{}", ids.empty() ? "" : "|", score.listing.id);
    return ids;
}

/// The first row serves every language that has none of its own.
std::string Configuration(const std::vector<Score>& scores, const std::vector<Score>& hot) {
    std::vector<Score> daily;
    // Starts at the second song and wraps round: three songs give the indices 1, 2, 0, 1, 2, 0, 1.
    for (size_t day = 0; day < kDaysPerWeek; ++day) daily.push_back(scores[(day + 1) % scores.size()]);
    return fmt::format("Written by song_builder from the scores\nRegion\tDailyList\tHotList\nEnglish\t{}\t{}\n",
                       Ids(daily), Ids(hot));
}

}  // namespace

std::map<std::string, std::string> SongTables(std::vector<Score> scores) {
    const auto id = [](const Score& score) { return score.listing.id; };
    std::ranges::sort(scores, {}, id);
    // Compares neighbours only, so it finds a repeated id just because the sort has put equal ids
    // side by side.
    if (const auto twin = std::ranges::adjacent_find(scores, {}, id); twin != scores.end()) {
        Fail("two songs have the id {}", id(*twin));
    }
    std::vector<Score> hot = scores;
    std::erase_if(hot, [](const Score& score) { return score.listing.tag.empty(); });

    std::map<std::string, std::string> tables{{"HotSongData", Catalogue(hot)}};
    for (const char* name : {"songdata", "songdata_es", "songdata_pt", "songdata_ru"}) tables[name] = Catalogue(scores);
    for (const char* name : {"config", "config_xinwanfa"}) tables[name] = Configuration(scores, hot);
    return tables;
}

}  // namespace songs
