#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "devtools/authoring/workbook.hpp"
#include "engine/core/files.hpp"
#include "fuzz/fuzz_input.hpp"

namespace {

const std::vector<std::string> kSheets{"songdata_en", "songdata_es"};

/// The parts of a workbook as the song tool makes it. Random bytes are seldom an archive, so most inputs stand in
/// for one of these parts and reach the XML.
const game::ZipEntries& FreshParts() {
    static const game::ZipEntries parts = [] {
        const std::string path =
            std::filesystem::temp_directory_path() / ("fuzz-workbook-" + std::to_string(getpid()) + ".xlsx");
        game::Workbook::WithSheets(kSheets).Save(path);
        auto entries = game::Unzip(engine::ReadFile(path).value());
        unlink(path.c_str());
        return entries;
    }();
    return parts;
}

/// 0: the input is the archive. 1: it is the rows of the first sheet. Otherwise it stands for a whole part.
std::string Archive(std::string_view text) {
    const unsigned char choice = fuzz::TakeChoice(text);
    if (choice == 0) return std::string(text);
    game::ZipEntries parts = FreshParts();
    if (choice == 1) {
        std::string& sheet =
            std::ranges::find(parts, "xl/worksheets/sheet1.xml", &game::ZipEntries::value_type::first)->second;
        sheet.replace(sheet.find("<sheetData/>"), std::string_view("<sheetData/>").size(),
                      "<sheetData>" + std::string(text) + "</sheetData>");
    } else {
        parts[choice % parts.size()].second = text;
    }
    return game::Zip(parts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        game::Workbook book(Archive(fuzz::AsText(data, size)));
        for (const std::string& sheet : kSheets) {
            book.FirstColumn(sheet);
            book.AppendRow(sheet, {"1", "", "name"});
            book.DeleteLastRow(sheet);
            book.DeleteLastRow(sheet);
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
