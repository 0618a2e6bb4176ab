/*
 * Checks a text character by character against the fonts and reports the first one that none of
 * them has.
 */
#include "engine/text/font.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/text/faces.hpp"

namespace engine {

void RequireGlyphs(std::string_view utf8) {
    // Plain ASCII is taken as present, which spares most English texts the decoding and the font
    // lookups.
    if (std::ranges::all_of(utf8, [](unsigned char byte) { return byte < 0x80; })) return;
    for (const char32_t character : DecodeUtf8(utf8)) {
        if (IsInvisible(character) || Faces::Find(character, Font::Bold)) continue;
        return Log::Fault(fmt::format("No font has U+{:04X}, in \"{}\"", static_cast<uint32_t>(character), utf8));
    }
}

}  // namespace engine
