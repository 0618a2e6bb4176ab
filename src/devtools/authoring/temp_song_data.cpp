/*
 * Turns a file name into a song, and a song into a tab-separated row of the song table. `Cells` is
 * the single list of columns behind both heading lines and the data row, so a column added or
 * moved there shifts in all three together. `FromFile` leaves underscores in the title and artist,
 * which `NoteName` uses as they are; `Cells` makes them readable for the table.
 */
#include "devtools/authoring/temp_song_data.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "engine/core/text.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/prelude.hpp"

namespace game {
namespace {

constexpr std::string_view kBy = " by ";

/// What a stock-music download adds to a file's name.
constexpr std::string_view kLibrarySuffix = " Artlist";

struct Cell {
    /// Empty for a column that the game does not read.
    std::string_view field;
    std::string value;
};

std::vector<Cell> Cells(const TempSongData& song, int sortId) {
    using std::to_string;
    const Cell blank{"", ""};
    const Cell zero{"", "0"};
    const std::string title = ToTitleCase(ReplaceAll(song.title, "_", " "));
    // The double underscore has to be replaced first, or it would become two spaces. "a__b" turns
    // into "a&b", and "a_b" into "a b", before the title case is applied.
    const std::string artist = ToTitleCase(ReplaceAll(ReplaceAll(song.artist, "__", "&"), "_", " "));
    // clang-format off
    return {
        {"SongId", to_string(song.songId)}, blank, {"SortId", to_string(sortId)}, zero,
        {"Name", title}, {"Author", artist}, {"Cover", to_string(song.songId)}, {"", "1"}, zero, zero, zero, zero,
        {"UnlockType", "1"}, {"UnlockNum", "800"}, zero,
        {"Note", song.NoteName()}, {"Scene", "2003_net"}, zero,
        {"TryStart", "0"}, {"TryEnd", "15"}, {"File", song.NoteName()}, blank, blank,
        {"RunSpeed", "25"}, {"Hard", to_string(song.Difficulty())}, {"Snowflake", to_string(song.noteNumPerMinutes)},
        zero, zero, {"BPM", "200"}, zero, zero, zero, {"LoveMax", "200"},
    };
    // clang-format on
}

template <class CellText>
std::string Line(const std::vector<Cell>& cells, CellText text) {
    std::string line;
    // Columns are numbered from 1, so the unread second column is headed "Spare2". A tab follows
    // the last cell as well.
    for (size_t i = 0; i < cells.size(); ++i) line += text(cells[i], i + 1) + "\t";
    return line;
}

/// A control character would break the table's row, and a broken one the workbook.
bool IsPrintable(std::string_view name) {
    // U+FFFD is the character that decoders commonly put in place of malformed bytes; U+FFFE and
    // U+FFFF are not allowed in XML.
    return std::ranges::none_of(DecodeUtf8(name),
                                [](char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0xFFFD && c <= 0xFFFF); });
}

}  // namespace

std::optional<TempSongData> TempSongData::FromFile(const std::string& path, int songId) {
    std::string name = ReplaceAll(StemOf(path), "-", "_");
    if (name.ends_with(kLibrarySuffix)) name.resize(name.size() - kLibrarySuffix.size());
    const size_t by = name.find(kBy);
    if (by == name.npos || !IsPrintable(name)) return std::nullopt;

    const std::string rest = name.substr(by + kBy.size());
    // A second " by " ends the artist: "my-song by some-one by x Artlist.mp3" gives the title
    // "my_song" and the artist "some_one". Without one, `find` returns `npos` and the whole rest
    // is kept.
    return TempSongData{path, songId, name.substr(0, by), rest.substr(0, rest.find(kBy))};
}

std::string TempSongData::DescriptionLine() {
    // An empty song will do here, as the heading lines use the field names and not the values.
    return Line(Cells({}, 0),
                [](const Cell& cell, size_t) { return std::string(cell.field.empty() ? "not read" : cell.field); });
}

std::string TempSongData::FieldNameLine() {
    return Line(Cells({}, 0), [](const Cell& cell, size_t number) {
        return cell.field.empty() ? fmt::format("Spare{}", number) : std::string(cell.field);
    });
}

std::string TempSongData::NoteName() const { return fmt::format("{}_{}_BY_{}", songId, title, artist); }

// Up to 134 notes a minute give 2, 135 to 150 give 3, and 151 or more give 4.
int TempSongData::Difficulty() const { return noteNumPerMinutes > 150 ? 4 : noteNumPerMinutes > 134 ? 3 : 2; }

std::string TempSongData::Row(int sortId) const {
    return Line(Cells(*this, sortId), [](const Cell& cell, size_t) { return cell.value; });
}

}  // namespace game
