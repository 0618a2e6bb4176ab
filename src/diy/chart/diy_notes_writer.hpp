#pragma once

#include <span>
#include <string>

#include "framework/tables/ring_data.hpp"

/// Writes an imported song's chart, as a table that the table parser reads back.
namespace game::DIYNotesWriter {

/// The number of rows in the last chart that was written.
inline int noteNum = 0;

/// Writes `txtPath` + "/" + `name`. If that fails, an earlier chart of that name is left as it was.
[[nodiscard]] bool write(const std::string& name, std::span<const RingData> noteDatas, const std::string& txtPath);

}  // namespace game::DIYNotesWriter
