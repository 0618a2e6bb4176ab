/*
 * Checks that each table is tested against what the game needs before it is used, and that a bad
 * download gives way to the built-in table. A test builds a text, often by damaging the built-in
 * one, and serves it through the fixture in place of a download. Reading the table then makes the
 * parser ask for the text and, if the checks refuse it, report it as rejected and ask again. The
 * tests compare the number of rows read, how often a text was put aside, and the reason that was
 * logged.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/core/resources.hpp"
#include "engine/core/text.hpp"
#include "framework/tables/actor_data.hpp"
#include "framework/tables/background_data.hpp"
#include "framework/tables/channel_data.hpp"
#include "framework/tables/global_data.hpp"
#include "framework/tables/level_tables.hpp"
#include "framework/tables/model_data.hpp"
#include "framework/tables/outfit_data.hpp"
#include "framework/tables/reward_data.hpp"
#include "framework/tables/song_config.hpp"
#include "framework/tables/song_data.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "framework/tables/table_checks.hpp"
#include "support/engine.hpp"
#include "support/publication.hpp"
#include "support/tables.hpp"

namespace game {
namespace {

using testing::HasSubstr;

/// A table of any shipped kind under a name of the test's choosing.
template <class T>
class Named final : public Table<T> {
public:
    explicit Named(std::string name) : m_name(std::move(name)) {}
    // The name alone decides which text is read, and T decides which checks apply. That lets a
    // test read a table as another kind, as is done with GameEndConfig read as settings.
    std::string TableName() const override { return m_name; }

private:
    std::string m_name;
};

/// A shipped table, the column that names its rows, and a column each that a value below 0 and a huge value break,
/// where there is one.
struct Shipped {
    std::string name;
    // Reads the table anew from whatever text is being served and tells how many rows it got.
    std::function<size_t()> rowsRead;
    std::string key;
    // May be empty, as may the next one, where no column has such a limit; the damage is then
    // skipped.
    std::string negative;
    std::string huge;
};

template <class T>
Shipped Of(std::string name, std::string key, std::string negative, std::string huge) {
    // The row type is hidden inside the function, so tables of all kinds fit in one list. Each
    // call makes a new table, and nothing is left over from an earlier text.
    const auto rowsRead = [name] {
        Named<T> table(name);
        table.Reload();
        return table.GetAllItem().size();
    };
    return {name, rowsRead, std::move(key), std::move(negative), std::move(huge)};
}

const std::vector<Shipped>& ShippedTables() {
    // For a new entry, choose columns whose checks really refuse -5 and 99999999: the test of
    // damaged downloads expects each of them to be put aside. Every table that the start-up
    // preloads needs an entry here.
    static const std::vector<Shipped> tables{
        Of<SongData>("songdata", "SongId", "UnlockNum", "TryEnd"),
        Of<SongData>("songdata_es", "SongId", "UnlockNum", "BPM"),
        Of<SongData>("songdata_pt", "SongId", "SortId", "RoadColor"),
        Of<SongData>("songdata_ru", "SongId", "TryStart", "UnlockNum"),
        Of<HotSongData>("HotSongData", "SongId", "SongId", ""),
        Of<SongConfig>("config", "Region", "HotList", ""),
        Of<SongConfig>("config_xinwanfa", "Region", "DailyList", ""),
        Of<ActorData>("ActorData", "Id", "LockNum", "Radius"),
        Of<ActorClothData>("ActorCloth", "Id", "LockNum", "Model"),
        Of<ActorHairData>("ActorHair", "Id", "LockNum", "DefColor"),
        Of<ActorHairColorData>("ActorHairColor", "Id", "Id", ""),
        Of<ActorSurferData>("ActorSurfer", "Id", "LockNum", "LockType"),
        Of<BackgroundData>("BackgroundData", "background_id", "lv", "lv"),
        Of<RewardData>("RewardData", "lv", "amount", "scale"),
        Of<GameEndConfigData>("GameEndConfig", "Id", "Charm", "bet"),
        Of<RoadData>("road", "RoadId", "IsLink", "RoadId"),
        Of<ItemData>("item", "ItemId", "Model", "ItemNum"),
        Of<ModelData>("model", "id", "id", "delayDes"),
        Of<GlobalData>("Global", "id", "value", "value"),
        Of<ChannelData>("Channel", "Id", "Percent", "PercentOldUser"),
    };
    return tables;
}

/// The tables that the start-up preloads.
std::vector<std::string> StartUpTables() {
    const std::string list = Resources::Read("LocalData/Tables.json").value_or("");
    std::vector<std::string> names;
    for (const std::string_view line : Split(list, "\n")) {
        const auto quoted = Split(line, "\"");
        // A line with one quoted name splits into three parts at its two quotes, and the middle
        // part is the name. This relies on the list having one name to a line.
        if (quoted.size() == 3) names.emplace_back(quoted[1]);
    }
    // Guards against a list that was not found or not understood, with which the loops over it
    // would pass without checking anything.
    EXPECT_THAT(names, testing::Contains("songdata"));
    return names;
}

// A table that does not exist gives an empty text, on which the helpers below throw when they ask
// for a line.
std::string BuiltIn(const std::string& name) { return Resources::Read("tables/" + name).value_or(""); }

std::vector<std::string> LinesOf(const std::string& text) {
    const auto lines = Split(text, "\n", EmptyParts::Drop);
    return {lines.begin(), lines.end()};
}

// The last line gets a line break too, whether or not the text had one.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Empty cells are kept, unlike blank lines above, because a cell belongs to its column by position
// alone.
std::vector<std::string> CellsOf(const std::string& line) {
    const auto cells = Split(line, "\t");
    return {cells.begin(), cells.end()};
}

std::string RowOf(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t index = 0; index < cells.size(); ++index) line += (index ? "\t" : "") + cells[index];
    return line;
}

// A missing column fails the test but does not stop it. The result is then the number of columns,
// which WithCell turns into an exception and WithoutColumn into a text without changes for rows of
// full length.
size_t ColumnOf(const std::string& text, const std::string& column) {
    const auto names = CellsOf(LinesOf(text).at(1));
    const auto match = std::ranges::find(names, column);
    EXPECT_NE(match, names.end()) << "no column " << column;
    return match - names.begin();
}

/// The first row with one cell changed.
std::string WithCell(const std::string& text, const std::string& column, const std::string& cell) {
    // Means that the table has no such column; the caller takes the empty text as a damage that
    // does not apply.
    if (column.empty()) return "";
    auto lines = LinesOf(text);
    auto cells = CellsOf(lines.at(2));
    cells.at(ColumnOf(text, column)) = cell;
    lines[2] = RowOf(cells);
    return Joined(lines);
}

std::string WithoutColumn(const std::string& text, const std::string& column) {
    const size_t at = ColumnOf(text, column);
    auto lines = LinesOf(text);
    // Begins at the line of names and leaves the descriptions alone. The names and all the rows
    // must lose the same cell, or the later columns would shift against their names.
    for (size_t index = 1; index < lines.size(); ++index) {
        auto cells = CellsOf(lines[index]);
        // A row may end before this column and then has nothing to lose.
        if (at < cells.size()) cells.erase(cells.begin() + at);
        lines[index] = RowOf(cells);
    }
    return Joined(lines);
}

std::string Renamed(const std::string& text, const std::string& column) {
    auto lines = LinesOf(text);
    // Matches inside longer names are renamed as well, which does no harm here: what matters is
    // that the key column can no longer be found.
    lines.at(1) = ReplaceAll(lines[1], column, column + "_old");
    return Joined(lines);
}

std::string WithFirstRow(const std::string& text, const std::function<std::string(std::string)>& change) {
    auto lines = LinesOf(text);
    lines.at(2) = change(lines[2]);
    return Joined(lines);
}

std::string RandomBytes() {
    std::string bytes;
    uint32_t state = 12345;
    // A simple generator with a fixed start, so every run gets the same bytes. The multiplication
    // wraps around in 32 bits as intended, and the shift keeps the top 8 bits.
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((state = state * 1103515245 + 12345) >> 24);
    return bytes;
}

std::string Utf16(const std::string& text) {
    // The mark of little-endian UTF-16 comes first, and each unit follows with its low byte before
    // its high byte. One unit for each character is enough up to U+FFFF.
    std::string units = "\xFF\xFE";
    for (const char32_t code : DecodeUtf8(text)) {
        units += static_cast<char>(code & 0xFF);
        units += static_cast<char>(code >> 8 & 0xFF);
    }
    return units;
}

struct Damage {
    // Names the damage in a failure message and is also compared by the tests, so a new wording
    // must be carried over to them.
    const char* what;
    // Makes the damaged text from the built-in one. An empty result means that the damage does not
    // suit this table, except where the empty text is itself the damage.
    std::function<std::string(const std::string& text, const Shipped& table)> make;
};

// The error page must stay first, and its function must not look at its arguments: another test
// takes entry 0 and calls it with empty ones.
const Damage kDamages[] = {
    {"an error page",
     [](auto&, auto&) {
         return "<!DOCTYPE html>\n<html><head><title>502 Bad Gateway</title></head>\n<body>\n<h1>Bad Gateway</h1>\n"
                "</body></html>\n";
     }},
    {"an empty text", [](auto&, auto&) { return ""; }},
    {"random bytes", [](auto&, auto&) { return RandomBytes(); }},
    {"the line of names alone",
     [](auto& text, auto&) {
         // The columns are all there, so the missing rows are the only thing to object to.
         return Joined({LinesOf(text).at(0), LinesOf(text).at(1)});
     }},
    {"the key column renamed", [](auto& text, auto& table) { return Renamed(text, table.key); }},
    {"the key column left out", [](auto& text, auto& table) { return WithoutColumn(text, table.key); }},
    // A region named twice is served by its later row.
    {"a key twice",
     [](auto& text, auto& table) { return table.key == "Region" ? "" : text + LinesOf(text).at(2) + "\n"; }},
    {"a number below 0", [](auto& text, auto& table) { return WithCell(text, table.negative, "-5"); }},
    {"a huge number", [](auto& text, auto& table) { return WithCell(text, table.huge, "99999999"); }},
    {"a cell of 100 kB",
     [](auto& text, auto&) {
         // The letters lengthen the last cell of the first row.
         return WithFirstRow(text, [](std::string row) { return row + std::string(100'000, 'a'); });
     }},
    {"a setting that the game reads left out",
     [](auto& text, auto& table) {
         // In Global the second row is a setting that the game reads. Other tables have no such
         // settings and give an empty text, which is skipped.
         auto lines = LinesOf(text);
         lines.erase(lines.begin() + 3);
         return table.name == "Global" ? Joined(lines) : "";
     }},
    {"Latin-1 text",
     [](auto& text, auto&) { return WithFirstRow(text, [](std::string row) { return row + "Beyonc\xE9"; }); }},
    {"UTF-16 text", [](auto& text, auto&) { return Utf16(text); }},
};

// Stands between the table parser and its texts. The parser asks the text source for a table and,
// when it refuses the text, calls the rejection. If that returns true, the parser asks the source
// again and now gets the built-in text. Download does this for one table and counts refusals,
// Publish does it for several and lists them by name. Each call replaces the state of the last, so
// one test can serve many texts in turn.
class FrameworkTableNeeds : public testing::Test {
protected:
    /// Serves `damaged` for `name` as a download until it is put aside, and the built-in texts for every other name.
    void Download(const std::string& name, const std::string& damaged) {
        m_name = name;
        m_damaged = damaged;
        m_setAside = 0;
        TableParser::SetTextSource([this](const std::string& table) -> std::optional<std::string> {
            // The counter is also the switch: after one refusal the built-in text is served.
            if (table == m_name && m_setAside == 0) return m_damaged;
            return Resources::Read("tables/" + table);
        });
        TableParser::SetTextRejection([this](const std::string& table) {
            // False tells the parser that there is nothing else to read, so it keeps the text with
            // its faults. Refusing the built-in text must end here too, or the parser would go on
            // asking.
            if (table != m_name || m_setAside > 0) return false;
            ++m_setAside;
            return true;
        });
    }

    // The functions set by the tests hold a pointer to this fixture and must be replaced before it
    // is gone. Later tests in the process then find the built-in texts.
    void TearDown() override {
        TableParser::SetTextSource([](const std::string& table) { return Resources::Read("tables/" + table); });
        TableParser::SetTextRejection([](const std::string&) { return false; });
    }

    /// Serves these texts as downloads, each until it is put aside, and the built-in texts for every other name.
    void Publish(std::map<std::string, std::string> texts) {
        m_published = std::move(texts);
        m_setAsideNames.clear();
        TableParser::SetTextSource([this](const std::string& table) -> std::optional<std::string> {
            // The text is copied out, as the rejection may erase the entry while the parser still
            // works on it.
            if (m_published.contains(table)) return m_published.at(table);
            return Resources::Read("tables/" + table);
        });
        TableParser::SetTextRejection([this](const std::string& table) {
            // Erasing does two things: it tells whether this name still had a published text, and
            // it makes the source fall back to the built-in one. A name can therefore be put aside
            // only once.
            if (m_published.erase(table) == 0) return false;
            m_setAsideNames.push_back(table);
            return true;
        });
    }

    std::string m_name;
    std::string m_damaged;
    int m_setAside = 0;
    std::map<std::string, std::string> m_published;
    // Holds the names in the order of refusal. The tests compare the whole list, which also shows
    // that no other table was refused.
    std::vector<std::string> m_setAsideNames;
};

TEST_F(FrameworkTableNeeds, EveryBuiltInTableHoldsWhatTheGameNeeds) {
    for (const Shipped& table : ShippedTables()) {
        SCOPED_TRACE(table.name);
        Download("", "");
        support::LogCapture log;
        EXPECT_GT(table.rowsRead(), 0u);
        // Faults are kept for the game's own texts, so a built-in table that fails its checks is
        // caught here.
        EXPECT_THAT(log.faults, testing::IsEmpty());
        EXPECT_FALSE(log.Contains("does not hold what the game needs"));
    }

    // The start-up list must not name a table that this test has not read.
    std::vector<std::string> shipped;
    for (const Shipped& table : ShippedTables()) shipped.push_back(table.name);
    for (const std::string& name : StartUpTables()) {
        EXPECT_THAT(shipped, testing::Contains(name)) << "a table unchecked";
    }
}

TEST_F(FrameworkTableNeeds, EachTableOfTheStartUpIsCheckedByItsNameAloneAndSettlesNoChannel) {
    for (const std::string& name : StartUpTables()) {
        SCOPED_TRACE(name);
        Download(name, kDamages[0].make("", {}));
        support::LogCapture log;
        // True means that there is a check for this name, not that the text passed: the error page
        // was refused.
        EXPECT_TRUE(TableChecks::Check(name));
        EXPECT_EQ(m_setAside, 1);
        // Checking must not pick the player's channel as a side effect, which reading through the
        // managers may do.
        EXPECT_FALSE(log.Contains("[Channel]"));
    }
    // This table has no check under its name, and the answer is false.
    EXPECT_FALSE(TableChecks::Check("Languages")) << "read as a grid of the built-in texts alone";
}

TEST_F(FrameworkTableNeeds, ATableAtItsBoundOfRowsIsTakenAndOneBeyondItIsPutAsideUnread) {
    struct Bound {
        std::string table;
        size_t rows;
    };
    // The two bounds are repeated from the checks, so a changed limit has to be changed here too.
    for (const auto& [table, rows] : {Bound{"songdata", 2000}, Bound{"ActorCloth", 500}}) {
        SCOPED_TRACE(table);
        Download(table, support::GrownTable(table, rows));
        {
            // This capture ends with its block, so the one below starts empty and can only hold
            // what the longer table caused.
            support::LogCapture taken;
            EXPECT_TRUE(TableChecks::Check(table));
            EXPECT_EQ(m_setAside, 0) << testing::PrintToString(taken.lines);
        }
        // One row more is the smallest table that must be refused: 2001 for songdata, 501 for
        // ActorCloth.
        Download(table, support::GrownTable(table, rows + 1));
        support::LogCapture log;
        EXPECT_TRUE(TableChecks::Check(table));
        EXPECT_EQ(m_setAside, 1);
        EXPECT_TRUE(log.Contains(fmt::format("it has {} rows, more than {}", rows + 1, rows)));
    }
}

TEST_F(FrameworkTableNeeds, ADamagedDownloadIsPutAsideForTheBuiltInTable) {
    for (const Shipped& table : ShippedTables()) {
        const std::string builtIn = BuiltIn(table.name);
        Download("", "");
        // Taken from the built-in text beforehand, as the number that every damaged download has
        // to fall back to.
        const size_t builtInRows = table.rowsRead();
        for (const Damage& damage : kDamages) {
            const std::string damaged = damage.make(builtIn, table);
            // Leaves out damages that do not apply to this table, but not the empty text that is
            // meant as one.
            if (damaged.empty() && std::string_view(damage.what) != "an empty text") continue;
            SCOPED_TRACE(table.name + ", " + damage.what);
            Download(table.name, damaged);
            support::LogCapture log;
            EXPECT_EQ(table.rowsRead(), builtInRows);
            // Exactly one refusal: none would mean that the damage went unnoticed, and the count
            // of rows alone might not show it.
            EXPECT_EQ(m_setAside, 1);
            // A bad download is logged but is not the game's own fault.
            EXPECT_THAT(log.faults, testing::IsEmpty());
        }
    }
}

TEST_F(FrameworkTableNeeds, ARowMayLackItsLastCellsUnlessTheGameNeedsOneOfThemAndCellsBeyondTheNamesAreIgnored) {
    // As an editor saves a row whose last cells are empty, or a note typed beside a row. Of the shipped tables, only
    // the run-out's has a last column that every row needs: its multiplier.
    const Damage forms[] = {
        {"the first row's last cell left out",
         [](auto& text, auto&) {
             // Cuts at the last tab of the row, so the cell is missing altogether and not merely
             // empty.
             return WithFirstRow(text, [](std::string row) { return row.substr(0, row.rfind('\t')); });
         }},
        {"the last row's last cell left out", [](auto& text, auto&) { return text.substr(0, text.rfind('\t')); }},
        {"a note beyond the names",
         [](auto& text, auto&) { return WithFirstRow(text, [](std::string row) { return row + "\tsee me"; }); }},
    };
    for (const Shipped& table : ShippedTables()) {
        Download("", "");
        const size_t builtInRows = table.rowsRead();
        for (const Damage& form : forms) {
            SCOPED_TRACE(table.name + ", " + form.what);
            Download(table.name, form.make(BuiltIn(table.name), table));
            support::LogCapture log;
            EXPECT_EQ(table.rowsRead(), builtInRows);
            // Only the last column of this table, bet, is needed in every row. Cells beyond the
            // names are ignored there too.
            const bool refused =
                table.name == "GameEndConfig" && std::string_view(form.what) != "a note beyond the names";
            EXPECT_EQ(m_setAside, refused ? 1 : 0);
            EXPECT_EQ(log.Contains("has no cell for bet"), refused);
        }
    }

    // A column added and left empty in the rows before it; a row short of its price.
    Download("songdata", support::TableText("SongId¦SortId¦Name¦Note¦File¦UnlockType¦UnlockNum¦TryStart¦TryEnd\n"
                                            "1¦1¦A¦a¦a¦0¦0\n2¦2¦B¦b¦b¦1¦300¦5¦9"));
    Named<SongData> songs("songdata");
    songs.Reload();
    EXPECT_EQ(m_setAside, 0);
    ASSERT_EQ(songs.GetAllCount(), 2);
    // The row ends before TryEnd, and the column's default stays. The preview window that the song
    // catalogue fills in is not applied by the bare table.
    EXPECT_EQ(songs.GetItem(1)->TryEnd, 0) << "the row's default";
    EXPECT_EQ(songs.GetItem(2)->TryEnd, 9);

    Download("songdata", support::TableText("SongId¦SortId¦Name¦Note¦File¦UnlockType¦UnlockNum\n"
                                            "1¦1¦A¦a¦a¦0¦0\n2¦2¦B¦b¦b¦1"));
    support::LogCapture log;
    Named<SongData>("songdata").Reload();
    EXPECT_EQ(m_setAside, 1);
    EXPECT_TRUE(log.Contains("line 4 has no cell for UnlockNum"));
}

TEST_F(FrameworkTableNeeds, ATextCutInItsFirstRowIsTakenAsThatRowWhereNoTableNeedsMore) {
    // A save or a download that stopped at a tab of the first row: it cannot be told from a table of one row trimmed by
    // an editor, and is refused only where the rest is needed, the shipped rows that others name, the settings that the
    // game reads, or the cell of the run-out's multiplier.
    const auto cutInTheFirstRow = [](const std::string& text) {
        // Skips two line breaks to the start of the first row, then finds the end of that row and
        // cuts at the last tab before it. What is left is the two head lines and a row without its
        // last cell.
        const size_t row = text.find('\n', text.find('\n') + 1) + 1;
        return text.substr(0, text.rfind('\t', text.find('\n', row)));
    };
    // Most of these have rows that other tables name, so losing all but one row counts against
    // them. Global lacks settings, and GameEndConfig lacks its last cell.
    const std::set<std::string> needMore{"model",      "item",      "road",   "ActorHairColor",
                                         "ActorCloth", "ActorHair", "Global", "GameEndConfig"};
    for (const Shipped& table : ShippedTables()) {
        SCOPED_TRACE(table.name);
        Download("", "");
        const size_t builtInRows = table.rowsRead();
        Download(table.name, cutInTheFirstRow(BuiltIn(table.name)));
        support::LogCapture log;
        const bool refused = needMore.contains(table.name);
        // A refused text gives the full built-in table, and an accepted one gives just the row
        // that was left.
        EXPECT_EQ(table.rowsRead(), refused ? builtInRows : 1);
        EXPECT_EQ(m_setAside, refused ? 1 : 0);
    }
}

TEST_F(FrameworkTableNeeds, ValuesThatTheGameGivesAMeaningOrThatNothingReadsAreTaken) {
    // Each text holds a value that looks wrong but must pass. A check made stricter than the game
    // needs would fail here.
    const struct {
        Shipped table;
        std::string text;
    } cases[] = {
        // Other tags show none; the speed is carried.
        {Of<SongData>("songdata", "", "", ""),
         support::TableText(
             "SongId¦SortId¦Name¦Note¦File¦UnlockType¦UnlockNum¦RightUpTag¦RunSpeed\n1¦1¦A¦a¦a¦0¦0¦3¦500")},
        // 0 or less: the model stays.
        {Of<ModelData>("model", "", "", ""), WithCell(BuiltIn("model"), "delayDes", "-1")},
        {Of<RewardData>("RewardData", "", "", ""),
         WithCell(WithCell(BuiltIn("RewardData"), "scale", "-2"), "y", "5000")},
        {Of<ActorClothData>("ActorCloth", "", "", ""), WithCell(BuiltIn("ActorCloth"), "Node", "ClothBeach,Hat")},
        // Its one reader tints white.
        {Of<ActorHairColorData>("ActorHairColor", "", "", ""), WithCell(BuiltIn("ActorHairColor"), "Color", "sea")},
        {Of<ActorData>("ActorData", "", "", ""), WithCell(BuiltIn("ActorData"), "NeedReviewRotate", "2")},
        // No flow reads the hot songs but by their ids.
        {Of<HotSongData>("HotSongData", "", "", ""), support::TableText("SongId\n1\n3")},
    };
    for (const auto& sane : cases) {
        SCOPED_TRACE(sane.table.name);
        Download(sane.table.name, sane.text);
        support::LogCapture log;
        // Two lines are the descriptions and the names; the others must all arrive as rows.
        EXPECT_EQ(sane.table.rowsRead(), LinesOf(sane.text).size() - 2);
        EXPECT_EQ(m_setAside, 0);
    }
    // Still refused: a key that is no id.
    Download("HotSongData", support::TableText("SongId\n1\n-3"));
    // Read only for its effect on the counter, as the number of rows does not matter here.
    Of<HotSongData>("HotSongData", "", "", "").rowsRead();
    EXPECT_EQ(m_setAside, 1);
    // And an outfit that names nothing to wear, which leaves the rider without that part.
    Download("ActorCloth", WithCell(BuiltIn("ActorCloth"), "Node", ""));
    Of<ActorClothData>("ActorCloth", "", "", "").rowsRead();
    EXPECT_EQ(m_setAside, 1);
}

TEST_F(FrameworkTableNeeds, ARegionNamedTwiceIsServedByItsLaterRow) {
    Download("config", support::TableText("Region¦DailyList¦HotList\nEnglish¦1¦1|2\nSpanish¦2¦2\nEnglish¦3¦3|1"));
    // The manager is first asked for after the text is served, so it reads this one. Two rows for
    // English are no repeated key here, and the later one gives 3|1.
    EXPECT_EQ(SongConfigManager::Instance().GetItem("English")->HotList, "3|1");
    EXPECT_EQ(m_setAside, 0);
}

/// A channel whose players read these tables in place of the shipped ones.
std::string ChannelRenaming(const std::string& pairs) {
    // The pairs are written as old;new with commas between them. This is the only channel in the
    // table, so there is no other one that a player could be given.
    return support::TableText("Id¦Name¦Percent¦table\n1¦standard¦1¦" + pairs);
}

TEST_F(FrameworkTableNeeds, AChannelsVariantOfTheSettingsHoldsWhatItChangesOverTheShippedOnes) {
    Publish({{"Channel", ChannelRenaming("Global;Global_b")},
             {"Global_b", support::TableText("id¦name¦value\n1¦RoadSpeed¦3\n2¦DiamondRate¦40")}});
    // The variant is served under its own name, and the settings manager finds it through the
    // channel's renaming.
    const GlobalDataManager& settings = GlobalDataManager::Instance();
    EXPECT_THAT(m_setAsideNames, testing::IsEmpty());
    // The second argument is the default in the code. It differs from both the variant's and the
    // shipped value, so the result shows where it came from.
    EXPECT_EQ(settings.GetValue("RoadSpeed", "5"), "3");
    EXPECT_EQ(settings.GetValue("DiamondRate", "10"), "40");
    EXPECT_EQ(settings.GetValue("DG_DragRotation", "45"), "100") << "the shipped setting, not the code's default";
}

TEST_F(FrameworkTableNeeds, AChannelsVariantOfNoUseLeavesTheShippedSettingsNotTheCodesDefaults) {
    Publish({{"Channel", ChannelRenaming("Global;Global_b")},
             {"Global_b", support::TableText("id¦name¦value\n1¦RoadSpeed¦3000")}});
    support::LogCapture log;
    const GlobalDataManager& settings = GlobalDataManager::Instance();
    EXPECT_THAT(m_setAsideNames, testing::ElementsAre("Global_b"));
    // A speed of 3000 is refused. The 2 is the shipped value; the default would have given 5.
    EXPECT_EQ(settings.GetValue("RoadSpeed", "5"), "2");
    EXPECT_EQ(settings.GetValue("DG_DragRotation", "45"), "100");
    EXPECT_TRUE(log.Contains("Table Global_b gives no rows; Global, which it stands in for, is read instead."));
}

TEST_F(FrameworkTableNeeds, AChannelsVariantOfATableThatOthersNameKeepsTheRowsOfTheOneItReplaces) {
    const std::vector<std::string> road = LinesOf(BuiltIn("road"));
    std::vector<std::string> changed = road;
    // Changes only the type of road in the last row. Its id stays, so rows of other tables that
    // name it still find it.
    changed.back() = ReplaceAll(changed.back(), "\tlinked_lanes\t", "\tchannel_lanes\t");
    // Makes sure that the text to replace was there, as the variant would otherwise equal the
    // shipped table.
    ASSERT_NE(changed.back(), road.back());
    Publish({{"Channel", ChannelRenaming("road;road_b")}, {"road_b", Joined(changed)}});
    // The two head lines are no rows.
    EXPECT_EQ(RoadDataManager::Instance().GetAllCount(), static_cast<int>(road.size()) - 2);
    EXPECT_EQ(RoadDataManager::Instance().GetAllItem().back()->RoadType, "channel_lanes");
    EXPECT_THAT(m_setAsideNames, testing::IsEmpty());
}

TEST_F(FrameworkTableNeeds, AChannelsVariantWithoutAShippedRowOfTheTableItReplacesIsRefusedForThatTable) {
    const std::vector<std::string> road = LinesOf(BuiltIn("road"));
    // Everything but the last row, with nothing else changed.
    Publish({{"Channel", ChannelRenaming("road;road_b")}, {"road_b", Joined({road.begin(), road.end() - 1})}});
    support::LogCapture log;
    // The full count shows that the shipped road table was read instead.
    EXPECT_EQ(RoadDataManager::Instance().GetAllCount(), static_cast<int>(road.size()) - 2);
    EXPECT_THAT(m_setAsideNames, testing::ElementsAre("road_b"));
    EXPECT_TRUE(log.Contains("of the table that ships with the game"));
}

TEST_F(FrameworkTableNeeds, AChannelMayReadTheHotSongsAsItsCatalogue) {
    const size_t hotSongs = LinesOf(BuiltIn("HotSongData")).size() - 2;
    Publish({{"Channel", ChannelRenaming("songdata;HotSongData")}});
    // The catalogue has as many songs as the hot list, so the renamed table was the one read and
    // it met the needs of a catalogue.
    EXPECT_EQ(SongDataManager::Instance().GetAllCount(), static_cast<int>(hotSongs));
    EXPECT_THAT(m_setAsideNames, testing::IsEmpty());
}

TEST_F(FrameworkTableNeeds, HotSongsOfTheirIdsAlonePassAtStartUpButNotAsAChannelsCatalogue) {
    // As a catalogue every song of theirs would be free.
    const size_t hotSongs = LinesOf(BuiltIn("HotSongData")).size() - 2;
    Publish({{"Channel", ChannelRenaming("songdata;HotSongData")},
             {"HotSongData", support::TableText("SongId¦SortId\n1¦1\n3¦2")}});
    // Under its own name the table only needs valid ids, so it passes. The same text is judged
    // again below, by the stricter needs of the catalogue it stands in for.
    TableChecks::Check("HotSongData");
    EXPECT_THAT(m_setAsideNames, testing::IsEmpty());
    EXPECT_EQ(SongDataManager::Instance().GetAllCount(), static_cast<int>(hotSongs)) << "the shipped hot songs";
    // The refusal came with the second reading, and the built-in hot songs took the text's place.
    EXPECT_THAT(m_setAsideNames, testing::ElementsAre("HotSongData"));
}

TEST_F(FrameworkTableNeeds, ATableThatOthersNameKeepsEveryShippedRow) {
    for (const Shipped& table : ShippedTables()) {
        const std::vector<std::string> lines = LinesOf(BuiltIn(table.name));
        // A table with a single row would have none left, which is refused for another reason.
        if (lines.size() <= 3) continue;
        Download(table.name, Joined({lines.begin(), lines.end() - 1}));
        support::LogCapture log;
        table.rowsRead();
        // Rows of these tables are named by others, so a missing one would leave a reference to
        // nothing.
        const bool named =
            std::set<std::string>{"model", "item", "road", "ActorHairColor", "ActorCloth", "ActorHair"}.contains(
                table.name);
        // Global loses a setting that the game reads with its last row, which is refused for a reason of its own.
        const bool refused = named || table.name == "Global";
        EXPECT_EQ(m_setAside, refused ? 1 : 0) << table.name;
        // The reason is checked as well as the count, because Global is refused too, but for its
        // missing setting.
        EXPECT_EQ(log.Contains("of the table that ships with the game"), named) << table.name;
    }
}

TEST_F(FrameworkTableNeeds, ALastRowWithoutItsLineBreakIsKept) {
    // As an editor saves it: every row whole, and no line break after the last.
    for (const Shipped& table : ShippedTables()) {
        // Carriage returns are stripped with the line breaks, so the text ends with the last cell
        // of the last row.
        std::string text = BuiltIn(table.name);
        while (text.ends_with('\n') || text.ends_with('\r')) text.pop_back();
        Download("", "");
        const size_t builtInRows = table.rowsRead();
        Download(table.name, text);
        support::LogCapture log;
        EXPECT_EQ(table.rowsRead(), builtInRows) << table.name;
        EXPECT_EQ(m_setAside, 0) << table.name;
    }
}

TEST_F(FrameworkTableNeeds, TheFirstSongIsOpenToEveryPlayer) {
    // True only if the text was put aside and the locked first song was the logged reason, so a
    // refusal on other grounds does not count.
    const auto setAsideFor = [this](const char* rows) {
        Download("songdata", support::TableText(rows));
        support::LogCapture log;
        Named<SongData>("songdata").Reload();
        return m_setAside == 1 && log.Contains("locks the first song");
    };
    // The two texts differ only in which song costs 300: the first may not, the second may.
    EXPECT_TRUE(setAsideFor("SongId¦SortId¦Note¦File¦UnlockType¦UnlockNum\n1¦1¦a¦a¦1¦300\n2¦2¦b¦b¦0¦0"));
    EXPECT_FALSE(setAsideFor("SongId¦SortId¦Note¦File¦UnlockType¦UnlockNum\n1¦1¦a¦a¦0¦0\n2¦2¦b¦b¦1¦300"));
}

TEST_F(FrameworkTableNeeds, ARunOutOfThousandsOfBoxesIsRefused) {
    std::string rows = "Id¦Charm¦bet";
    // The last column runs from 2 to 100 and then starts again: row 99 gives 100, row 100 gives 1
    // and row 101 gives 2. It stays in a small range, and the number of rows is what stands out.
    for (int row = 1; row <= 101; ++row) rows += fmt::format("\n{}¦{}¦{}", row, row * 10, 1 + row % 100);
    Download("GameEndConfig", support::TableText(rows));
    support::LogCapture log;
    Named<GameEndConfigData>("GameEndConfig").Reload();
    EXPECT_EQ(m_setAside, 1);
    EXPECT_TRUE(log.Contains("it has 101 rows, more than 100"));
}

TEST_F(FrameworkTableNeeds, WhatTheFormatAllowsStillPasses) {
    // Line ends of any kind, a byte-order mark, a trailing tab, a column that no field binds, empty cells where a
    // default is meant, and a setting that the game does not read. The other settings that the game reads are copied
    // from the built-in table, as every one must be there.
    std::string global =
        "\xEF\xBB\xBF"
        "descriptions\r\nid\tname\tvalue\tnote\r\n\r\n1\tMaleSpeed\t 12.5 \tfast\t\r\n"
        "2\tDiamondRate\t3\t\r\n3\tSomethingNew\tanything at all\t\r\n";
    const auto builtIn = LinesOf(BuiltIn("Global"));
    // Starts behind the two head lines. The copies get ids from 102 on, well clear of the three
    // rows written above.
    for (size_t line = 2; line < builtIn.size(); ++line) {
        const auto cells = CellsOf(builtIn[line]);
        // These two are already there with values of their own.
        if (cells.at(1) != "MaleSpeed" && cells.at(1) != "DiamondRate")
            global += RowOf({std::to_string(100 + line), cells.at(1), cells.at(2), ""}) + "\r\n";
    }
    Download("Global", global);
    Named<GlobalData> table("Global");
    support::LogCapture log;
    table.Reload();
    EXPECT_EQ(m_setAside, 0);
    // All the built-in settings and one more, SomethingNew; the blank line did not become a row.
    EXPECT_EQ(table.GetAllCount(), static_cast<int>(builtIn.size()) - 2 + 1);
    // The cell keeps its spaces, though the check accepted it as a number.
    EXPECT_EQ(table.GetItem(1)->value, " 12.5 ");
}

TEST_F(FrameworkTableNeeds, ATextThatCannotBeReplacedIsKeptWithItsFaultsAndOursIsAFault) {
    Download("", "");
    // Replaces only the source. The rejection set by Download stays and answers false for Global,
    // so the parser is offered no other text and must keep this one.
    TableParser::SetTextSource([](const std::string& table) -> std::optional<std::string> {
        if (table != "Global") return Resources::Read("tables/" + table);
        return support::TableText("id¦name¦value\n1¦MaleSpeed¦-3\n1¦RoadSpeed¦fast\n0¦FlyEffTime¦1e9");
    });
    Named<GlobalData> global("Global");
    support::LogCapture log;
    global.Reload();

    // Nothing is dropped: the row with the repeated id and the one with id 0 are both kept.
    EXPECT_EQ(global.GetAllCount(), 3);
    EXPECT_TRUE(log.Contains("row 1 has MaleSpeed \"-3\", which is no number within 0.5 and 100"));
    EXPECT_TRUE(log.Contains("row 2 repeats the id 1"));
    EXPECT_TRUE(log.Contains("row 2 has RoadSpeed \"fast\""));
    EXPECT_TRUE(log.Contains("row 3 has no valid id"));
    EXPECT_THAT(log.faults, testing::IsEmpty()) << "not a text of the game's";

    // The shipped table of the level's end, read as settings, lacks what settings need.
    Named<GlobalData> ours("GameEndConfig");
    ours.Reload();
    EXPECT_GT(ours.GetAllCount(), 0);
    EXPECT_TRUE(log.Contains("Table GameEndConfig does not hold what the game needs:\n  it has no column id"));
    // The same failure counts as a fault this time, because the text is the game's own.
    EXPECT_THAT(log.faults, testing::ElementsAre(HasSubstr("built-in table GameEndConfig")));
}

TEST_F(FrameworkTableNeeds, IdsOfOtherTablesMustNameTheirRows) {
    // Each text has one row with a reference that leads nowhere or to the wrong kind of thing. In
    // the lists of renamings the first of two pairs may be in order, so every pair has to be
    // checked, not just the first.
    const struct {
        Shipped table;
        const char* lines;
        // Part of the expected message. It is compared too, because the text could also be put
        // aside for some other reason, and the reference would then go unchecked.
        const char* fault;
    } cases[] = {
        {Of<ItemData>("item", "", "", ""), "ItemId¦Model\n1001¦424242", "Model names no model"},
        {Of<ActorHairData>("ActorHair", "", "", ""), "Id¦Model¦LockType¦LockNum¦Node¦DefColor\n1¦201¦1¦0¦Buns¦77",
         "DefColor names no hair colour"},
        {Of<RewardData>("RewardData", "", "", ""), "lv¦reward_type¦reward_id¦amount¦scale\n2¦2¦999¦0¦1",
         "names no clothes"},
        {Of<RoadData>("road", "", "", ""), "RoadId¦path\n2¦GamePrefab/Road/Disc", "out of place"},
        {Of<RoadData>("road", "", "", ""), "RoadId¦path\n1¦GamePrefab/Road/Nothing", "names no template"},
        {Of<SongData>("songdata", "", "", ""),
         "SongId¦Name¦Note¦File¦UnlockType¦UnlockNum¦Scene\n1¦A¦a¦a¦0¦0¦lagoon,moon", "names no scene moon"},
        {Of<ChannelData>("Channel", "", "", ""), "Id¦Name¦Percent¦table\n1¦a¦1¦road;road,songdata;nothing",
         "renames the table songdata to nothing"},
        {Of<ChannelData>("Channel", "", "", ""), "Id¦Name¦Percent¦table\n1¦a¦1¦road;road,songdata;config",
         "renames the table songdata to config, a table of another kind"},
        {Of<ChannelData>("Channel", "", "", ""), "Id¦Name¦Percent¦param\n1¦a¦1¦Other;x,Player_2;nothing",
         "renames Player_2 to nothing, which names no template"},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.fault);
        Download(broken.table.name, support::TableText(broken.lines));
        support::LogCapture log;
        broken.table.rowsRead();
        EXPECT_EQ(m_setAside, 1);
        EXPECT_TRUE(log.Contains(broken.fault));
    }
}

}  // namespace
}  // namespace game
