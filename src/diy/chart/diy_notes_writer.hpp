#pragma once

#include <span>
#include <string>

#include "framework/tables/ring_data.hpp"

/// Writes an imported song's chart, as a table that the table parser reads back.
namespace game::DIYNotesWriter {

/// The number of rows in the last chart that was written.
inline int noteNum = 0;

/// Up from the start and while a chart is being written, down once one is on disk. Who takes that chart raises it
/// again, so that the next one who waits for it to fall waits for a chart of their own. A failed write leaves it up.
inline bool isWriting = true;

/// Writes `txtPath` + "/" + `name`. If that fails, an earlier chart of that name is left as it was.
[[nodiscard]] bool write(const std::string& name, std::span<const RingData> noteDatas, const std::string& txtPath);

}  // namespace game::DIYNotesWriter
