/*
 * Loads a table of texts and keeps those of one language. `Initialize` empties the old state,
 * reads the language names from the heading row, finds the wanted column and fills the texts.
 * Listeners are told last, so they already find the new texts when they look up their keys.
 */
#include "framework/localisation/languages_manager.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/scene/message_bus.hpp"
#include "framework/game_log.hpp"
#include "framework/message_types.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/table_parser.hpp"

namespace game {
namespace {

constexpr std::string_view kKeyColumnName = "Key";

/// Empty for a cell that the line does not reach.
std::string_view Cell(const std::vector<std::string>& line, size_t column) {
    return column < line.size() ? std::string_view(line[column]) : std::string_view();
}

}  // namespace

LanguagesManager::LanguagesManager() { GameLog::Debug("Language Manager Construct"); }

void LanguagesManager::Initialize(const std::string& name, std::string langID) {
    // Set even if the table turns out empty; from then on `Name` answers unknown keys with spaces
    // for underscores.
    m_loaded = true;
    m_localizedText.clear();
    m_supportedList.clear();
    m_supportedListShow.clear();

    if (const Grid grid = TableParser::ParseTable(name); !grid.empty()) {
        const size_t keyColumn = ReadLanguageNames(grid);
        if (langID.empty()) langID = MyDataManager::Language.Get();
        auto textColumn = ColumnOf(langID);
        // If the default language has no column either, the texts stay empty and lookups fall back
        // to the keys.
        if (!textColumn) textColumn = ColumnOf(kDefaultLanguage);
        if (textColumn) ReadTexts(grid, keyColumn, *textColumn);
    }

    if (OnLanguageChange.Empty()) return;
    OnLanguageChange();
    MessageBus::Send(EMessageType::LanguagleChangeUI);
}

std::string LanguagesManager::Name(std::string_view key) const {
    if (!m_loaded) return std::string(key);
    const auto entry = m_localizedText.find(key);
    return entry == m_localizedText.end() ? ReplaceAll(key, "_", " ") : entry->second;
}

size_t LanguagesManager::ReadLanguageNames(const Grid& grid) {
    size_t keyColumn = 0;
    for (size_t column = 0; column < grid[0].size(); ++column) {
        const std::string_view name = Trim(grid[0][column]);
        if (name == kKeyColumnName) {
            keyColumn = column;
        } else if (!name.empty()) {
            m_supportedList.emplace_back(name);
            m_supportedListShow.emplace_back(Trim(Cell(grid[1], column)));
        }
    }
    return keyColumn;
}

std::optional<size_t> LanguagesManager::ColumnOf(const std::string& language) const {
    const auto match = std::ranges::find(m_supportedList, language);
    if (match == m_supportedList.end()) return std::nullopt;
    // The list leaves out the key column, so positions shift by one: under the headings Key,
    // English, Spanish, Spanish is entry 1 but column 2. This relies on the keys coming first and
    // on no blank heading between languages.
    return match - m_supportedList.begin() + 1;
}

void LanguagesManager::ReadTexts(const Grid& grid, size_t keyColumn, size_t textColumn) {
    for (size_t row = 1; row < grid.size(); ++row) {
        const std::string_view key = Cell(grid[row], keyColumn);
        const std::string_view text = Cell(grid[row], textColumn);
        // For a repeated key `emplace` keeps the first text. Blank texts are left out, so `Name`
        // falls back to the key for them. A backslash and "n" typed in a cell become a real line
        // break.
        if (!key.empty() && !text.empty()) m_localizedText.emplace(key, ReplaceAll(text, "\\n", "\n"));
    }
}

}  // namespace game
