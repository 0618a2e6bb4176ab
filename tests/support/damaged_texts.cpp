/*
 * Makes broken copies of a text, each through a function that takes the text and returns a new
 * one. Damages to cells take the text apart with Grid, change its rows or names and join it again
 * with Text, so that whatever they leave alone comes out byte for byte as it went in. The others
 * cut, re-encode or replace the raw bytes. Callers reach the functions through the two lists, or
 * by name through DamageNamed. Nothing depends on time or chance, so a damage repeats exactly from
 * run to run.
 */
#include "support/damaged_texts.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <random>
#include <ranges>
#include <stdexcept>

namespace support {
namespace {

using Cells = std::vector<std::string>;

/// A table taken apart into lines of cells, and put back together the same way.
struct Grid {
    // Takes one line break off the end and remembers it, since splitting "a\n" as it stands would
    // give a blank line after "a" that counts as a row.
    explicit Grid(std::string_view text) {
        trailingNewline = text.ends_with('\n');
        if (trailingNewline) text.remove_suffix(1);
        for (const auto line : std::views::split(text, '\n')) {
            Cells cells;
            for (const auto cell : std::views::split(line, '\t')) cells.emplace_back(cell.begin(), cell.end());
            lines.push_back(std::move(cells));
        }
    }

    std::string Text() const {
        std::string text;
        for (size_t at = 0; at < lines.size(); ++at) {
            if (at > 0) text += '\n';
            for (size_t cell = 0; cell < lines[at].size(); ++cell) text += (cell > 0 ? "\t" : "") + lines[at][cell];
        }
        return trailingNewline ? text + '\n' : text;
    }

    // Rows are the lines after the description and the names, so 5 lines make 3 rows. The
    // comparison keeps the unsigned subtraction from wrapping round when there are fewer than 2.
    size_t RowCount() const { return lines.size() > 2 ? lines.size() - 2 : 0; }
    // Unchecked, so `at` must be below RowCount().
    Cells& Row(size_t at) { return lines[at + 2]; }
    Cells& Names() { return lines.at(1); }
    size_t Width() const { return lines.size() > 1 ? lines[1].size() : 0; }

    std::vector<Cells> lines;
    bool trailingNewline = false;
};

// Takes a cell only if the number fills it: "12" passes, while "12a", " 12" and an empty cell do
// not.
std::optional<double> NumberIn(const std::string& cell) {
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size() || cell.empty()) return std::nullopt;
    return value;
}

/// Changes the numbers of the rows, key aside: those that look like amounts (10 and over), or every one if there are
/// none such, so that a table of small codes is damaged too.
std::string WithNumbers(std::string_view text, std::string (*change)(const std::string& cell)) {
    Grid grid(text);
    // The second pass runs only if the first changed nothing, so it still sees the cells as they
    // were. A row of 1, 5, 120 loses only the 120, but if no row has an amount of 10 or over, the
    // 5 is changed as well.
    for (const double least : {10.0, -1e300}) {
        bool changed = false;
        for (size_t row = 0; row < grid.RowCount(); ++row) {
            for (size_t cell = 1; cell < grid.Row(row).size(); ++cell) {
                const auto number = NumberIn(grid.Row(row)[cell]);
                if (!number || *number < least) continue;
                grid.Row(row)[cell] = change(grid.Row(row)[cell]);
                changed = true;
            }
        }
        if (changed) break;
    }
    return grid.Text();
}

/// The cell in the middle of a row, which in most tables holds a value that the game reads as a number.
std::string& MiddleCell(Grid& grid, size_t row) {
    // The middle is measured on the names row, so it is the same column in each row: 7 names give
    // cell 3. A shorter row is first filled up with empty cells to reach it.
    Cells& cells = grid.Row(row);
    const size_t middle = grid.Width() / 2;
    if (cells.size() <= middle) cells.resize(middle + 1);
    return cells[middle];
}

std::string HtmlPage(std::string_view) {
    return "<!DOCTYPE html>\n<html>\n<head><title>502 Bad Gateway</title></head>\n<body>\n"
           "<h1>Bad Gateway</h1>\n<p>The upstream server did not answer.</p>\n</body>\n</html>\n";
}

std::string CutMidRow(std::string_view text) {
    const Grid grid(text);
    // With no row to cut, half of the text is kept. With at least one, the loop below finds all
    // the line breaks that it looks for: 4 rows make it pass 4 of them, to the start of the third
    // row.
    if (grid.RowCount() == 0) return std::string(text.substr(0, text.size() / 2));
    size_t start = 0;
    for (size_t line = 0; line < 2 + grid.RowCount() / 2; ++line) start = text.find('\n', start) + 1;
    const size_t end = std::min(text.find('\n', start), text.size());
    // Ahead of the row's last cell: a cut inside that cell leaves a row as wide as a whole one, which no reader can
    // tell from a file saved without a line break after its last row.
    const size_t lastTab = text.rfind('\t', end - 1);
    // In a row "7", tab, "abcdefgh", half of the 10 characters would end inside the last cell, so
    // the cut moves back to the tab and leaves just "7".
    const size_t cut = start + (end - start) / 2;
    return std::string(
        text.substr(0, lastTab != std::string_view::npos && lastTab >= start ? std::min(cut, lastTab) : cut));
}

std::string Empty(std::string_view) { return ""; }

std::string RandomBytes(std::string_view) {
    // The standard fixes what mt19937 gives for a seed, so these bytes are the same with any
    // library.
    std::mt19937 random(23);
    std::string bytes(4096, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
    return bytes;
}

std::string NamesRowOnly(std::string_view text) {
    Grid grid(text);
    // The minimum keeps a text of one line from growing a blank second one.
    grid.lines.resize(std::min<size_t>(grid.lines.size(), 2));
    return grid.Text();
}

std::string KeyRenamed(std::string_view text) {
    Grid grid(text);
    // Names() throws if there is no second line, which a width above 0 rules out.
    if (grid.Width() > 0) grid.Names()[0] = "Ident";
    return grid.Text();
}

std::string KeyMissing(std::string_view text) {
    Grid grid(text);
    for (Cells& line : grid.lines) {
        // A blank line has no cells, and erasing from it would be undefined.
        if (!line.empty()) line.erase(line.begin());
    }
    return grid.Text();
}

std::string DuplicateKeys(std::string_view text) {
    Grid grid(text);
    if (grid.RowCount() >= 2) {
        // Only the key is copied, so the two rows still differ in their other cells; a single row
        // is repeated whole instead.
        grid.Row(1)[0] = grid.Row(0)[0];
    } else if (grid.RowCount() == 1) {
        grid.lines.push_back(grid.Row(0));
    }
    return grid.Text();
}

std::string HugeNumbers(std::string_view text) {
    // Twenty digits, more than even an unsigned 64-bit integer holds.
    return WithNumbers(text, [](const std::string&) { return std::string("99999999999999999999"); });
}

std::string NegativeNumbers(std::string_view text) {
    // Zero becomes -1, because "-0" would still compare equal to 0.
    return WithNumbers(text, [](const std::string& cell) { return cell == "0" ? std::string("-1") : "-" + cell; });
}

std::string HugeCell(std::string_view text) {
    Grid grid(text);
    if (grid.RowCount() == 0) return std::string(text) + std::string(100'000, 'x');
    // The phrase has no tab or line break, so 3226 copies of it, 100,006 characters, remain one
    // cell.
    std::string cell;
    while (cell.size() < 100'000) cell += "a cell pasted a thousand times ";
    MiddleCell(grid, 0) = cell;
    return grid.Text();
}

std::string ExtraCells(std::string_view text) {
    Grid grid(text);
    for (size_t row = 0; row < grid.RowCount(); ++row) {
        grid.Row(row).push_back("7");
        grid.Row(row).push_back("stray");
    }
    return grid.Text();
}

std::string MissingCells(std::string_view text) {
    Grid grid(text);
    // Half the width of the names row, but at least the key: 7 names leave 3 cells, and 1 leaves
    // 1.
    for (size_t row = 0; row < grid.RowCount(); ++row) grid.Row(row).resize(std::max<size_t>(1, grid.Width() / 2));
    return grid.Text();
}

/// Saved by a program that knows no UTF-8, with a word typed in accented letters in the middle of the first row.
std::string Latin1(std::string_view text) {
    std::string latin1;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            latin1 += text[at];
        } else if ((byte == 0xc2 || byte == 0xc3) && at + 1 < text.size()) {
            // The lead bytes 0xc2 and 0xc3 cover U+0080 to U+00FF, which Latin-1 holds in one
            // byte: 0xc3 0xa9 gives 0xc0 | 0x29 = 0xe9. Any other character becomes a single "?",
            // as its continuation bytes are dropped.
            latin1 += static_cast<char>(((byte & 0x03) << 6) | (static_cast<unsigned char>(text[++at]) & 0x3f));
        } else if ((byte & 0xc0) != 0x80) {
            latin1 += '?';
        }
    }
    Grid grid(latin1);
    // Makes sure that a table of plain ASCII is damaged too: 0xe9 followed by "t" is not valid
    // UTF-8.
    if (grid.RowCount() > 0) MiddleCell(grid, 0) += "\xe9t\xe9";
    return grid.Text();
}

/// Saved as a spreadsheet's "Unicode text": UTF-16, little-endian, with its mark.
std::string Utf16(std::string_view text) {
    std::string wide = "\xff\xfe";
    const auto unit = [&wide](uint32_t value) {
        wide += static_cast<char>(value & 0xff);
        wide += static_cast<char>(value >> 8);
    };
    for (size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const size_t length = byte < 0x80 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
        // The shift leaves the payload bits of a lead byte: 0x1f for two bytes, 0x0f for three,
        // 0x07 for four.
        uint32_t point = length == 1 ? byte : byte & (0x7f >> length);
        for (size_t more = 1; more < length && at + more < text.size(); ++more)
            point = (point << 6) | (static_cast<unsigned char>(text[at + more]) & 0x3f);
        at += length;
        if (point < 0x10000) {
            unit(point);
        } else {
            // Beyond 16 bits a character takes a surrogate pair: U+1F600 leaves 0xf600, which
            // gives 0xd83d and 0xde00.
            point -= 0x10000;
            unit(0xd800 | (point >> 10));
            unit(0xdc00 | (point & 0x3ff));
        }
    }
    return wide;
}

std::string CutInHalf(std::string_view text) { return std::string(text.substr(0, text.size() / 2)); }

}  // namespace

const std::vector<Damage>& TableDamages() {
    static const std::vector<Damage> damages{
        {"HtmlPage", HtmlPage},
        {"CutMidRow", CutMidRow},
        {"Empty", Empty},
        {"RandomBytes", RandomBytes},
        {"NamesRowOnly", NamesRowOnly},
        {"KeyRenamed", KeyRenamed},
        {"KeyMissing", KeyMissing},
        {"DuplicateKeys", DuplicateKeys},
        {"HugeNumbers", HugeNumbers},
        {"NegativeNumbers", NegativeNumbers},
        {"HugeCell", HugeCell},
        {"ExtraCells", ExtraCells},
        {"MissingCells", MissingCells},
        {"Latin1", Latin1},
        {"Utf16", Utf16},
    };
    return damages;
}

const std::vector<Damage>& FileDamages() {
    static const std::vector<Damage> damages{
        {"HtmlPage", HtmlPage}, {"Empty", Empty}, {"RandomBytes", RandomBytes}, {"CutInHalf", CutInHalf}};
    return damages;
}

const Damage& DamageNamed(std::string_view name) {
    // Names that are in both lists stand for the same function, so the order of the search does
    // not matter. The result refers into a static list and stays valid.
    for (const auto* list : {&TableDamages(), &FileDamages()}) {
        for (const Damage& damage : *list) {
            if (damage.name == name) return damage;
        }
    }
    throw std::invalid_argument("no damage " + std::string(name));
}

}  // namespace support
