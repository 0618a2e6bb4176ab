#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// A way in which a text can be published broken, with its right hash: what a half-saved spreadsheet, an error page
/// written out by a build script or a slip of the hand gives. Each acts on any table: a line of descriptions, the
/// names row, then the rows, cells separated by tabs. The first column is the key.
struct Damage {
    const char* name;
    std::string (*apply)(std::string_view text);
};

/// Every damage that a table can suffer.
const std::vector<Damage>& TableDamages();

/// The damages that apply to any file, whatever it holds: a sound or a picture as well as a table.
const std::vector<Damage>& FileDamages();

const Damage& DamageNamed(std::string_view name);

}  // namespace support
