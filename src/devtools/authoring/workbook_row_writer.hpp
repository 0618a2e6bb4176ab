#pragma once

#include <string>
#include <vector>

/// Changes the same row of several sheets, all of them or none. A failure is logged and then thrown on.
namespace game::WorkbookRowWriter {

/// `dataStr` is the row's cells, separated by tabs.
void AddExcelData(const std::string& path, const std::vector<std::string>& sheetNames, const std::string& dataStr);
void DeleteLastExcelData(const std::string& path, const std::vector<std::string>& sheetNames);

}  // namespace game::WorkbookRowWriter
