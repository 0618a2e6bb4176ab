/*
 * Reads corner colours and radii from templates and does the geometry of rounded rectangles.
 * Reading leaves radii as given; the RoundedRect constructor fits them to the area, and Grown
 * relies on it for the same.
 */
#include "engine/gui/shapes.hpp"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

namespace engine {

// Blends along the bottom and top edges first, then between the two results.
Color CornerColors::At(Vec2 fraction) const {
    return Lerp(Lerp(bottomLeft, bottomRight, fraction.x), Lerp(topLeft, topRight, fraction.x), fraction.y);
}

void Read(FieldSource source, CornerColors& colors) {
    if (source.node.IsList()) {
        const auto ends = ReadAs<std::vector<Color>>(source);
        if (ends.size() != 2) source.node.Fail("a gradient is two colours, top and bottom");
        // The members run clockwise from the bottom left, so the list's second colour, the bottom
        // one, goes first and last.
        colors = {ends[1], ends[0], ends[0], ends[1]};
        return;
    }
    FieldList fields;
    if (source.node.Find("left") || source.node.Find("right")) {
        // The top corners hold the two sides' colours until they are copied down.
        fields("left", colors.topLeft)("right", colors.topRight).ReadFrom(source);
        colors.bottomLeft = colors.topLeft;
        colors.bottomRight = colors.topRight;
        return;
    }
    fields("topLeft", colors.topLeft)("topRight", colors.topRight);
    fields("bottomLeft", colors.bottomLeft)("bottomRight", colors.bottomRight).ReadFrom(source);
}

void Read(FieldSource source, CornerRadii& radii) {
    // `full` becomes a huge radius that the constructor cuts to half the shorter side: 20 for an
    // area of 200 by 40.
    const Vec4 values = source.node.text == "full" ? Vec4(std::numeric_limits<float>::max()) : ReadAs<Vec4>(source);
    radii = {values.x, values.y, values.z, values.w};
}

RoundedRect::RoundedRect(Rect area, CornerRadii wanted) : area(area), radii(wanted) {
    const float most = std::max(0.0f, std::min(area.width, area.height) / 2);
    for (float* radius : {&radii.topLeft, &radii.topRight, &radii.bottomRight, &radii.bottomLeft}) {
        *radius = Clamp(*radius, 0.0f, most);
    }
}

RoundedRect RoundedRect::Grown(float distance) const {
    // Shrinking stops at nothing, on the centre: 10 by 10 grown by -8 has size 0, not -6.
    const Vec2 size = glm::max(area.Size() + 2 * distance, 0.0f);
    const Vec2 corner = area.Centre() - size / 2.0f;
    return {{corner.x, corner.y, size.x, size.y},
            {radii.topLeft + distance, radii.topRight + distance, radii.bottomRight + distance,
             radii.bottomLeft + distance}};
}

float RoundedRect::LargestRadius() const {
    return std::max({radii.topLeft, radii.topRight, radii.bottomRight, radii.bottomLeft});
}

}  // namespace engine
