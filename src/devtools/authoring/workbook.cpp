/*
 * Reads and edits an .xlsx workbook, which is a zip archive of XML parts held in memory as pairs
 * of name and content. A sheet's name leads through the workbook part and its relations to the
 * part with its rows. An edit parses that part, changes the tree and stores it back as text, while
 * the other parts stay as they are. Nothing reaches the disk before `Save`. Damage, a missing part
 * or a failed read or write is thrown as `std::runtime_error`.
 */
#include "devtools/authoring/workbook.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/storage/file_system.hpp"

namespace game {
namespace {

using pugi::xml_document;
using pugi::xml_node;

constexpr char kWorkbookPart[] = "xl/workbook.xml";
constexpr char kRelationsPart[] = "xl/_rels/workbook.xml.rels";
constexpr char kSchemas[] = "http://schemas.openxmlformats.org";
// 1048576, the number of rows that an .xlsx sheet can have.
constexpr int kLastRow = 1 << 20;

xml_document Parse(const std::string& xml) {
    xml_document document;
    // These flags keep declarations, comments and text made up of blanks, which pugixml would
    // otherwise drop, so that saving an edited part does not lose them.
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_full | pugi::parse_ws_pcdata);
    if (!result) throw std::runtime_error(fmt::format("the workbook is damaged: {}", result.description()));
    return document;
}

std::string ToXml(const xml_document& document) {
    std::ostringstream xml;
    // Raw output adds no indentation or line breaks to the content.
    document.save(xml, "", pugi::format_raw, pugi::encoding_utf8);
    return xml.str();
}

/// Targets are given from the archive's top, or from the workbook's folder.
std::string PartName(xml_node relation) {
    const std::string target = relation.attribute("Target").value();
    // Both "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" become
    // "xl/worksheets/sheet1.xml", the form in which the parts are named.
    return target.starts_with('/') ? target.substr(1) : "xl/" + target;
}

// An `xml_node` is a handle into the document: rows reached through a const document can still be
// edited, and the document must outlive them.
xml_node RowsOf(const xml_document& sheet) {
    const xml_node rows = sheet.child("worksheet").child("sheetData");
    if (!rows) throw std::runtime_error("a sheet of the workbook has no table");
    return rows;
}

/// 0 is "A", 26 is "AA".
std::string ColumnName(size_t index) {
    // The letters have no zero, hence the - 1. For 27, 27 / 26 - 1 = 0 gives "A" and 27 % 26 = 1
    // gives "B", together "AB".
    return (index < 26 ? "" : ColumnName(index / 26 - 1)) + static_cast<char>('A' + index % 26);
}

/// Plain or in runs of formatting.
std::string TextOf(xml_node string) {
    std::string text = string.child_value("t");
    for (const xml_node run : string.children("r")) text += run.child_value("t");
    return text;
}

struct NumberedRow {
    xml_node node;
    int number = 0;
};

/// A row that only carries formatting is not in use.
NumberedRow LastUsedRow(xml_node rows) {
    // If no row is in use, the node stays null and the number 0, so the next row appended is row
    // 1.
    NumberedRow last;
    int number = 0;
    for (const xml_node row : rows.children("row")) {
        // A row without a number of its own follows the one before it.
        number = row.attribute("r").as_int(number + 1);
        // The last possible row is refused as well, since `AppendRow` needs the number after this
        // one.
        if (number < 1 || number >= kLastRow) throw std::runtime_error("a sheet of the workbook is full or damaged");
        if (row.find_child([](xml_node cell) { return cell.child("v") || cell.child("is") || cell.child("f"); }))
            last = {row, number};
    }
    return last;
}

/// The child whose "r" is `reference`; it is made after `previous` if there is none.
xml_node ChildAt(xml_node parent, const char* name, const std::string& reference, xml_node previous) {
    xml_node child = parent.find_child_by_attribute(name, "r", reference.c_str());
    if (child) return child;
    // Rows and cells must stand in ascending order, which inserting right after `previous` keeps.
    // A null `previous` means that the new child comes first.
    child = previous ? parent.insert_child_after(name, previous) : parent.prepend_child(name);
    child.append_attribute("r") = reference.c_str();
    return child;
}

void WriteText(xml_node cell, std::string_view text) {
    // The cell stays without a value, so a row of nothing but empty texts does not count as used,
    // and the next append writes to it again.
    if (text.empty()) return;
    // An old type is removed first, as appending would add a second "t" beside it. Inline text
    // sits in the cell itself, so the shared strings need no change; numbers are stored as text
    // too.
    cell.remove_attribute("t");
    cell.append_attribute("t") = "inlineStr";
    xml_node value = cell.append_child("is").append_child("t");
    // Without this, readers may trim blanks at either end of the text.
    value.append_attribute("xml:space") = "preserve";
    value.text() = std::string(text).c_str();
}

/// The stated size of the used range is only a hint, and readers do without it.
void ForgetDimension(const xml_document& sheet) { sheet.child("worksheet").remove_child("dimension"); }

std::string Relation(const std::string& id, std::string_view type, const std::string& target) {
    return fmt::format(R"(<Relationship Id="{}" Type="{}/officeDocument/2006/relationships/{}" Target="{}"/>)", id,
                       kSchemas, type, target);
}

std::string Relations(const std::string& list) {
    return fmt::format(R"(<Relationships xmlns="{}/package/2006/relationships">{}</Relationships>)", kSchemas, list);
}

std::string ContentType(const std::string& part, std::string_view type) {
    return fmt::format(
        R"(<Override PartName="/{}" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.{}+xml"/>)",
        part, type);
}

}  // namespace

Workbook Workbook::WithSheets(const std::vector<std::string>& names) {
    Workbook book;
    const auto add = [&](const std::string& part, const std::string& xml) {
        // The round trip through the parser rejects malformed XML and adds the XML declaration
        // that these templates leave out.
        book.m_parts.emplace_back(part, ToXml(Parse(xml)));
    };

    std::string sheets, relations, types = ContentType(kWorkbookPart, "sheet.main");
    // One number ties the entries together: the first sheet has the id "rId1", whose relation
    // points to "worksheets/sheet1.xml", stored as the part "xl/worksheets/sheet1.xml".
    for (size_t number = 1; number <= names.size(); ++number) {
        const std::string target = fmt::format("worksheets/sheet{}.xml", number);
        sheets += fmt::format(R"(<sheet name="{0}" sheetId="{1}" r:id="rId{1}"/>)", names[number - 1], number);
        relations += Relation(fmt::format("rId{}", number), "worksheet", target);
        types += ContentType("xl/" + target, "worksheet");
        add("xl/" + target,
            fmt::format(R"(<worksheet xmlns="{}/spreadsheetml/2006/main"><sheetData/></worksheet>)", kSchemas));
    }
    add(kWorkbookPart, fmt::format(R"(<workbook xmlns="{0}/spreadsheetml/2006/main" )"
                                   R"(xmlns:r="{0}/officeDocument/2006/relationships"><sheets>{1}</sheets></workbook>)",
                                   kSchemas, sheets));
    add(kRelationsPart, Relations(relations));
    add("_rels/.rels", Relations(Relation("rId1", "officeDocument", kWorkbookPart)));
    add("[Content_Types].xml",
        fmt::format(R"(<Types xmlns="{}/package/2006/content-types"><Default Extension="rels" )"
                    R"(ContentType="application/vnd.openxmlformats-package.relationships+xml"/>{}</Types>)",
                    kSchemas, types));
    return book;
}

Workbook Workbook::Load(const std::string& path) {
    const auto bytes = engine::ReadFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    return Workbook(*bytes);
}

void Workbook::Save(const std::string& path) const {
    if (!engine::WriteFileAtomically(path, Zip(m_parts))) throw std::runtime_error("cannot write " + path);
}

size_t Workbook::IndexOf(std::string_view partName) const {
    const auto found = std::ranges::find(m_parts, partName, &ZipEntries::value_type::first);
    if (found == m_parts.end()) throw std::runtime_error(fmt::format("the workbook lacks {}", partName));
    return found - m_parts.begin();
}

// The sheet's entry holds a relation id, and the relation with that id names the part, so two
// parts are parsed for one lookup.
size_t Workbook::IndexOfSheet(const std::string& sheet) const {
    const xml_document book = Parse(m_parts[IndexOf(kWorkbookPart)].second);
    const xml_node entry = book.child("workbook").child("sheets").find_child_by_attribute("name", sheet.c_str());
    if (!entry) throw std::runtime_error("the workbook has no sheet " + sheet);
    const xml_document relations = Parse(m_parts[IndexOf(kRelationsPart)].second);
    return IndexOf(
        PartName(relations.document_element().find_child_by_attribute("Id", entry.attribute("r:id").value())));
}

// Cells refer to these texts by position, so an item without text still takes its place in the
// list. A workbook without such a table, like one from `WithSheets`, gives an empty list.
std::vector<std::string> Workbook::SharedStrings() const {
    std::vector<std::string> strings;
    const xml_document relations = Parse(m_parts[IndexOf(kRelationsPart)].second);
    for (const xml_node relation : relations.document_element()) {
        if (!std::string_view(relation.attribute("Type").value()).ends_with("/sharedStrings")) continue;
        const xml_document table = Parse(m_parts[IndexOf(PartName(relation))].second);
        for (const xml_node item : table.document_element().children("si")) strings.push_back(TextOf(item));
    }
    return strings;
}

std::vector<std::string> Workbook::FirstColumn(const std::string& sheet) const {
    const std::vector<std::string> shared = SharedStrings();
    const xml_document document = Parse(m_parts[IndexOfSheet(sheet)].second);
    std::vector<std::string> texts;
    for (const xml_node row : RowsOf(document).children("row")) {
        const xml_node cell = row.child("c");
        // A first cell without a reference is taken to be in column A. Cutting at the first digit
        // turns "A12" into "A", and "AB3" into "AB", which is skipped.
        const std::string_view reference = cell.attribute("r").as_string("A1");
        if (!cell || reference.substr(0, reference.find_first_of("0123456789")) != "A") continue;

        const std::string_view type = cell.attribute("t").value();
        const size_t index = cell.child("v").text().as_uint();
        if (type == "s" && index >= shared.size())
            throw std::runtime_error("the workbook lacks a text that it refers to");
        // Type "s" holds an index into the shared texts and "inlineStr" holds the text itself; for
        // other cells the stored value is returned as written, such as the digits of a number.
        texts.push_back(type == "s"           ? shared[index]
                        : type == "inlineStr" ? TextOf(cell.child("is"))
                                              : cell.child_value("v"));
    }
    return texts;
}

void Workbook::AppendRow(const std::string& sheet, const std::vector<std::string_view>& cells) {
    // A reference to the stored part, replaced only at the end, so an exception on the way leaves
    // the sheet as it was.
    std::string& xml = m_parts[IndexOfSheet(sheet)].second;
    const xml_document document = Parse(xml);
    const NumberedRow last = LastUsedRow(RowsOf(document));
    const std::string number = std::to_string(last.number + 1);

    // A row that exists but carries only formatting is reused here, and keeps its style.
    xml_node row = ChildAt(RowsOf(document), "row", number, last.node);
    // "spans" is an optional hint about the columns in use, which the cells written below could
    // make untrue.
    row.remove_attribute("spans");
    xml_node cell;
    for (size_t column = 0; column < cells.size(); ++column) {
        // `cell` is null for the first column and then the cell just handled, so new cells line up
        // from left to right: in row 3 they are A3, B3, C3.
        cell = ChildAt(row, "c", ColumnName(column) + number, cell);
        WriteText(cell, cells[column]);
    }
    ForgetDimension(document);
    xml = ToXml(document);
}

void Workbook::DeleteLastRow(const std::string& sheet) {
    std::string& xml = m_parts[IndexOfSheet(sheet)].second;
    const xml_document document = Parse(xml);
    // If no row is in use the node is null, and `remove_child` does nothing. Rows that only carry
    // formatting stay, even below the one removed.
    RowsOf(document).remove_child(LastUsedRow(RowsOf(document)).node);
    ForgetDimension(document);
    xml = ToXml(document);
}

}  // namespace game
