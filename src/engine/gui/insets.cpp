/*
 * Reads insets and alignments from data nodes, choosing the form of the insets by the node's
 * shape: a map, a pair, or else whatever reads as a Vec4.
 */
#include "engine/gui/insets.hpp"

#include "engine/core/text.hpp"

namespace engine {

void Read(FieldSource source, Insets& insets) {
    if (source.node.IsMap()) {
        FieldList sides;
        sides("left", insets.left)("top", insets.top)("right", insets.right)("bottom", insets.bottom);
        return sides.ReadFrom(source);
    }
    if (source.node.items.size() == 2) {
        const auto pair = ReadAs<Vec2>(source);
        // `[8, 4]` gives 8 on the left and right and 4 at the top and bottom.
        insets = {pair.x, pair.y, pair.x, pair.y};
        return;
    }
    const auto sides = ReadAs<Vec4>(source);
    insets = {sides.x, sides.y, sides.z, sides.w};
}

void Read(FieldSource source, Alignment& alignment) {
    // Starts from the centre, so an axis that no word names stays at 0.5: `top` gives (0.5, 1).
    alignment = {};
    for (const std::string_view word : Split(source.node.Text(), "-")) {
        if (word == "left" || word == "right") {
            alignment.x = word == "right";
        } else if (word == "bottom" || word == "top") {
            alignment.y = word == "top";
        } else if (word != "center") {
            source.node.Fail("\"" + source.node.text + "\" is not a place such as center, top or bottom-left");
        }
    }
}

}  // namespace engine
