#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devtools/authoring/zip_archive.hpp"

namespace game {

/// An .xlsx file, of which only the rows that are added or removed change. Everything throws `std::runtime_error`.
class Workbook {
public:
    explicit Workbook(std::string_view fileBytes) : m_parts(Unzip(fileBytes)) {}
    static Workbook WithSheets(const std::vector<std::string>& names);
    static Workbook Load(const std::string& path);

    /// Writes aside and renames.
    void Save(const std::string& path) const;

    /// The texts in column A.
    std::vector<std::string> FirstColumn(const std::string& sheet) const;

    /// As text, below the last row that holds anything.
    void AppendRow(const std::string& sheet, const std::vector<std::string_view>& cells);
    void DeleteLastRow(const std::string& sheet);

private:
    Workbook() = default;

    size_t IndexOf(std::string_view partName) const;
    size_t IndexOfSheet(const std::string& sheet) const;
    std::vector<std::string> SharedStrings() const;

    ZipEntries m_parts;
};

}  // namespace game
