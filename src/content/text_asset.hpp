#pragma once

#include <memory>
#include <string>

namespace game {

/// The text of a table or a note chart, shared with the cache that it came from. Null when there is none.
using TextAsset = std::shared_ptr<const std::string>;

inline TextAsset MakeTextAsset(std::string text) { return std::make_shared<const std::string>(std::move(text)); }

}  // namespace game
