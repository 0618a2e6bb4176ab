/*
 * Parses hex colour text into a `Color`, answering nothing for a wrong length or a character that
 * is no hex digit.
 */
#include "engine/core/color.hpp"

#include <charconv>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    const size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    unsigned bytes[] = {0, 0, 0, 255};
    for (size_t channel = 0; channel * digits < text.size(); ++channel) {
        const char* first = text.data() + channel * digits;
        if (std::from_chars(first, first + digits, bytes[channel], 16).ptr != first + digits) return std::nullopt;
        // Doubles the digit, as 0xF * 0x11 = 0xFF: "#F80" reads as 255, 136, 0.
        if (digits == 1) bytes[channel] *= 0x11;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace engine
