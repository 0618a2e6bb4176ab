/*
 * Applies one row change to several sheets of a workbook and rewrites the file once. Both public
 * functions hand `ChangeSheets` a callback; it loads the workbook, runs the callback on each sheet
 * in memory and saves after the last.
 */
#include "devtools/authoring/workbook_row_writer.hpp"

#include "devtools/authoring/workbook.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "framework/prelude.hpp"

namespace game::WorkbookRowWriter {
namespace {

template <class Change>
void ChangeSheets(const std::string& path, const std::vector<std::string>& sheetNames, const char* success,
                  Change change) try {
    Workbook book = Workbook::Load(path);
    for (const std::string& sheet : sheetNames) change(book, sheet);
    book.Save(path);
    // Success is logged only once the file is saved, so an exception from any sheet leaves the
    // file as it was.
    for (const std::string& sheet : sheetNames) Log::Info(sheet + success);
} catch (const std::runtime_error& error) {
    Log::Error(std::string("错误：") + error.what());
    throw;
}

}  // namespace

void AddExcelData(const std::string& path, const std::vector<std::string>& sheetNames, const std::string& dataStr) {
    ChangeSheets(path, sheetNames, "成功~",
                 [&](Workbook& book, const std::string& sheet) { book.AppendRow(sheet, Split(dataStr, "\t")); });
}

void DeleteLastExcelData(const std::string& path, const std::vector<std::string>& sheetNames) {
    ChangeSheets(path, sheetNames, "删除最后一行成功~",
                 [](Workbook& book, const std::string& sheet) { book.DeleteLastRow(sheet); });
}

}  // namespace game::WorkbookRowWriter
