/*
 * Turns tab-separated text into rows in one pass: the text is cut into views of its non-empty
 * lines, the line of names is bound to fields, and each later line is stored into an object that
 * the caller's `AddRow` makes. `ReadNamedTable` takes its text from the replaceable source,
 * `ReadText` from memory, and `ParseTable` from the built-in folder whatever source is set. The
 * source and the rejection are state shared by all callers. Since lines and cells are views, the
 * text must outlive them.
 */
#include "framework/tables/table_parser.hpp"

#include <algorithm>

#include "engine/core/fresh_start.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/text.hpp"
#include "framework/const.hpp"
#include "framework/game_log.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/table_cell.hpp"

namespace game::TableParser {
namespace {

using Lines = std::vector<std::string_view>;

constexpr size_t kNameLine = 1;
constexpr size_t kFirstRowLine = 2;

/// No cell of any table needs more; a longer one is a damaged text.
constexpr size_t kLongestCell = 1024;

/// A column that some field is named after.
struct Binding {
    size_t column;
    // An index rather than a pointer, because the `FieldList` is cleared and filled anew for each
    // row.
    size_t field;
    const CellType* type;
};

std::optional<std::string> ReadBuiltIn(const std::string& name) {
    return Resources::Read(std::string(Const::ResTables) + "/" + name);
}

// A static inside the function is built on first use, so a call made during another file's static
// initialisation still finds it ready.
TextSource& Source() {
    static TextSource source = ReadBuiltIn;
    return source;
}

TextRejection& Rejection() {
    static TextRejection reject = [](const std::string&) { return false; };
    return reject;
}

const bool kFresh = FreshStart::Add([] {
    Source() = ReadBuiltIn;
    Rejection() = [](const std::string&) { return false; };
});

/// The lines that are not empty. If none of them is a row, logs that about `subject` and answers none at all.
Lines CutLines(std::string_view text, std::string_view subject) {
    // Three lines are the least that pass: descriptions, names and one row. Callers thus get
    // either no lines or at least one row, and need no check of their own before reading the line
    // of names.
    Lines lines = Split(text, "\r\n", EmptyParts::Drop);
    if (lines.size() > kFirstRowLine) return lines;
    Log::Error(fmt::format("表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：{}", subject));
    return {};
}

std::vector<std::string_view> ParseLine(std::string_view line) { return Split(line, "\t", EmptyParts::Drop); }

// Runs once a table, against the fields of its first row. Names that no field has are skipped, so
// their cells are never converted. The indices hold for later rows only if each row lists the same
// fields in the same order.
std::vector<Binding> BindColumns(std::string_view nameLine, const FieldList& fields) {
    std::vector<Binding> bindings;
    const auto names = ParseLine(nameLine);
    for (size_t column = 0; column < names.size(); ++column) {
        const Field* field = fields.Find(names[column]);
        if (field)
            bindings.push_back({column, static_cast<size_t>(field - fields.All().data()), &CellType::Of(*field)});
    }
    return bindings;
}

void ParseObject(const Lines& lines, size_t index, const std::vector<Binding>& bindings, const FieldList& fields) {
    // Empty cells are kept here, unlike in `ParseLine`, so that a cell stays under its column:
    // "7", "", "x" still has "x" at column 2.
    const auto cells = Split(lines[index], "\t");
    for (const auto& [column, fieldIndex, type] : bindings) {
        // A short row keeps the defaults of the cells it lacks. A table read by name is refused for a row that lacks a
        // cell its reader needs, and a chart from the cache for any short row (see `Layout`).
        if (column >= cells.size() || cells[column].empty()) continue;
        const Field& field = fields.All()[fieldIndex];
        try {
            type->store(field, cells[column]);
        } catch (const FormatError& error) {
            Log::Error(error.what());
            Log::Error(fmt::format("ParseError: Row={0} Column={1} Name={2} Want={3} Get={4}", index + 1, column + 1,
                                   field.Name(), type->name, cells[column]));
            // The callers catch this again to log which table or text failed, then pass it on, so
            // one bad cell ends the whole read.
            throw;
        }
    }
}

/// Strict UTF-8: no overlong form, no surrogate, nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        // Refusing a sequence that runs past the end keeps the reads of trailing bytes below
        // within the text.
        if (length == 0 || at + length > text.size()) return false;
        // The mask keeps the lead byte's payload, and each trailing byte adds six bits. For E2 82
        // AC the length is 3 and the mask 0x0F, which gives 2, then 0x82, then 0x20AC.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t next = 1; next < length; ++next) {
            const auto trail = static_cast<unsigned char>(text[at + next]);
            if ((trail & 0xC0) != 0x80) return false;
            code = code << 6 | (trail & 0x3F);
        }
        // The smallest code that needs each length, indexed by length. C0 80 decodes to 0, below
        // 0x80, and is refused.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        at += length;
    }
    return true;
}

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](char c) {
        // Where `char` is signed, bytes from 0x80 up would be negative and count as below 0x20;
        // the cast lets UTF-8 text through.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F;
    });
}

// Only records what it finds; the reader of the layout decides what to refuse. After an encoding
// fault it stops, leaving the names and row lists empty.
void DescribeLines(std::string_view text, const Lines& lines, Layout& layout) {
    if (!IsUtf8(text) || HasControlCharacter(text)) {
        layout.faults.emplace_back("it is not UTF-8 text, or holds control characters");
        return;
    }
    if (lines.size() <= kNameLine) return;
    for (const std::string_view name : ParseLine(lines[kNameLine])) layout.names.emplace_back(name);

    const size_t width = layout.names.size();
    for (size_t index = kFirstRowLine; index < lines.size(); ++index) {
        const auto cells = Split(lines[index], "\t");
        // With three names, a row of two cells is short, and one of four cells is long only if the
        // fourth is not empty. Testing for short rows first also keeps `begin() + width` within
        // the cells.
        if (cells.size() < width) {
            layout.shortRows.push_back({index + 1, cells.size()});
        } else if (std::any_of(cells.begin() + width, cells.end(), [](auto cell) { return !cell.empty(); })) {
            layout.longRows.push_back(index + 1);
        }
        for (size_t column = 0; column < cells.size(); ++column) {
            if (cells[column].size() > kLongestCell)
                layout.faults.push_back(
                    fmt::format("line {} column {} is {} bytes long", index + 1, column + 1, cells[column].size()));
        }
    }
}

bool ReadRows(const Lines& lines, const AddRow& addRow) {
    FieldList fields;
    std::vector<Binding> bindings;
    for (size_t index = kFirstRowLine; index < lines.size(); ++index) {
        fields.Clear();
        // The row joins the caller's list before its cells are read, so after a throw the last row
        // there may be half filled.
        addRow(fields);
        if (index == kFirstRowLine) bindings = BindColumns(lines[kNameLine], fields);
        ParseObject(lines, index, bindings, fields);
    }
    return !lines.empty();
}

}  // namespace

void SetTextSource(TextSource source) { Source() = std::move(source); }

void SetTextRejection(TextRejection reject) { Rejection() = std::move(reject); }

bool RejectText(const std::string& name) { return Rejection()(name); }

std::optional<std::string> BuiltInText(const std::string& name) { return ReadBuiltIn(name); }

bool HasText(const std::string& name) { return Source()(name).has_value(); }

// Compares contents, not origins: a source that gives an identical copy counts as built in. A name
// without text answers false.
bool GivesBuiltInText(const std::string& name) {
    const auto text = Source()(name);
    return text && text == ReadBuiltIn(name);
}

bool ReadNamedTable(const std::string& name, const AddRow& addRow, Layout* layout) {
    Log::Error("name:" + name);
    // A missing text becomes an empty one, which `CutLines` logs as having no rows, and the result
    // is false rather than a throw.
    const std::string text = Source()(name).value_or("");
    GameLog::Debug("{0} Text Asset ", name);
    try {
        const Lines lines = CutLines(text, name);
        if (layout && lines.size() > kFirstRowLine + layout->mostRows) {
            layout->faults.push_back(
                fmt::format("it has {} rows, more than {}", lines.size() - kFirstRowLine, layout->mostRows));
            return false;
        }
        if (layout) DescribeLines(text, lines, *layout);
        return ReadRows(lines, addRow);
    } catch (const FormatError& error) {
        Log::Error("表格文件解析错误：name:" + name + ",error:" + error.what());
        throw;
    }
}

Layout DescribeText(std::string_view text) {
    Layout layout;
    DescribeLines(text, Split(text, "\r\n", EmptyParts::Drop), layout);
    return layout;
}

bool ReadText(std::string_view text, const AddRow& addRow) {
    if (text.empty()) {
        Log::Error("数据为空");
        return false;
    }
    try {
        // The text has no name, so it stands as its own subject in the log.
        return ReadRows(CutLines(text, text), addRow);
    } catch (const FormatError&) {
        Log::Error(fmt::format("表格文件行数错误：{}", text));
        throw;
    }
}

std::vector<std::vector<std::string>> ParseTable(const std::string& name) {
    const auto text = ReadBuiltIn(name);
    if (!text) {
        Log::Error("无法加载表格文件：" + name);
        return {};
    }
    const Lines lines = CutLines(*text, name);
    std::vector<std::vector<std::string>> grid;
    // Starts at the line of names, so the first entry of the grid is the header. Doubled quotes
    // become single ones: `a ""b""` reads `a "b"`.
    for (size_t index = kNameLine; index < lines.size(); ++index) {
        auto& row = grid.emplace_back();
        for (const std::string_view cell : ParseLine(lines[index])) row.push_back(ReplaceAll(cell, "\"\"", "\""));
    }
    return grid;
}

}  // namespace game::TableParser
