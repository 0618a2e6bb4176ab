#include "framework/tables/table_parser.hpp"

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

/// A column that some field is named after.
struct Binding {
    size_t column;
    size_t field;
    const CellType* type;
};

std::optional<std::string> ReadBuiltIn(const std::string& name) {
    return Resources::Read(std::string(Const::ResTables) + "/" + name);
}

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
    Lines lines = Split(text, "\r\n", EmptyParts::Drop);
    if (lines.size() > kFirstRowLine) return lines;
    Log::Error(fmt::format("表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：{}", subject));
    return {};
}

std::vector<std::string_view> ParseLine(std::string_view line) { return Split(line, "\t", EmptyParts::Drop); }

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
    const auto cells = Split(lines[index], "\t");
    for (const auto& [column, fieldIndex, type] : bindings) {
        if (column >= cells.size() || cells[column].empty()) continue;
        const Field& field = fields.All()[fieldIndex];
        try {
            type->store(field, cells[column]);
        } catch (const FormatError& error) {
            Log::Error(error.what());
            Log::Error(fmt::format("ParseError: Row={0} Column={1} Name={2} Want={3} Get={4}", index + 1, column + 1,
                                   field.Name(), type->name, cells[column]));
            throw;
        }
    }
}

bool ReadRows(const Lines& lines, const AddRow& addRow) {
    FieldList fields;
    std::vector<Binding> bindings;
    for (size_t index = kFirstRowLine; index < lines.size(); ++index) {
        fields.Clear();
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

bool ReadNamedTable(const std::string& name, const AddRow& addRow) {
    Log::Error("name:" + name);
    const std::string text = Source()(name).value_or("");
    GameLog::Debug("{0} Text Asset ", name);
    try {
        return ReadRows(CutLines(text, name), addRow);
    } catch (const FormatError& error) {
        Log::Error("表格文件解析错误：name:" + name + ",error:" + error.what());
        throw;
    }
}

bool ReadText(std::string_view text, const AddRow& addRow) {
    if (text.empty()) {
        Log::Error("数据为空");
        return false;
    }
    try {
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
    for (size_t index = kNameLine; index < lines.size(); ++index) {
        auto& row = grid.emplace_back();
        for (const std::string_view cell : ParseLine(lines[index])) row.push_back(ReplaceAll(cell, "\"\"", "\""));
    }
    return grid;
}

}  // namespace game::TableParser
