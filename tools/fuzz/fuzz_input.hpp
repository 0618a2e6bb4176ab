#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/resources.hpp"

namespace fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

/// Splits off the first byte, with which a target picks what the rest is fed to.
inline unsigned char TakeChoice(std::string_view& text) {
    if (text.empty()) return 0;
    const auto choice = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    return choice;
}

/// The game's own assets, which the tables that an input refers to come from.
inline void IndexBuiltInAssets() { [[maybe_unused]] static const bool indexed = engine::Resources::AddBuiltInRoots(); }

}  // namespace fuzz
