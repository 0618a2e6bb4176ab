#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/fresh_start.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/text.hpp"
#include "engine/device/device.hpp"
#include "framework/localisation/languages_manager.hpp"
#include "framework/tables/ring_data.hpp"
#include "framework/tables/table_parser.hpp"

namespace support {

/// Readies the shipped tables and the English texts, whatever this machine's locale.
inline void UseBuiltInTables() {
    engine::Device::Override().locale = "en_US.UTF-8";
    game::LanguagesManager::Instance().InitLanguage();
}

/// A table's text from lines whose cells are separated by "¦", beginning with the line of field names.
inline std::string TableText(std::string_view lines) { return "descriptions\n" + engine::ReplaceAll(lines, "¦", "\t"); }

/// Puts a `TableText` in place of a shipped table. Call it before the table's manager is first used.
inline void ReplaceTable(const std::string& name, std::string_view lines) {
    static std::map<std::string, std::string> replacements;
    [[maybe_unused]] static const bool kFresh = engine::FreshStart::Add([] { replacements.clear(); });
    replacements[name] = TableText(lines);
    game::TableParser::SetTextSource([](const std::string& table) -> std::optional<std::string> {
        if (replacements.contains(table)) return replacements.at(table);
        return engine::Resources::Read("tables/" + table);
    });
}

/// A row of a chart in the older layout: its type, its time as a path or as a start, and what stands in the middle
/// lane.
inline game::RingData RingRow(int type, int path, int startTime, int middleLane = 0) {
    game::RingData row;
    row.Type = type;
    row.Path = path;
    row.StartTime = startTime;
    row.Line2 = middleLane;
    return row;
}

}  // namespace support
