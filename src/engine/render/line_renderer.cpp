/*
 * Builds a textured band along a row of points. LineRenderer brings its points into world space
 * and hands them to CollectRibbon, which measures the length so far, places two vertices across
 * the path at each point and joins neighbouring pairs with triangles.
 */
#include "engine/render/line_renderer.hpp"

#include <algorithm>

#include "engine/render/draw_list.hpp"

namespace engine {
namespace {

/// Taken over at least `reach` each way: a ribbon that turned within its own width would fold over itself.
Vec3 HeadingAt(size_t index, std::span<const Vec3> points, std::span<const float> distances, float reach) {
    // Because of `<=`, the search steps past points that coincide with this one even when the
    // reach is 0. It stops at the ends of the line, and the result is not normalised.
    size_t before = index, after = index;
    while (before > 0 && distances[index] - distances[before] <= reach) --before;
    while (after + 1 < points.size() && distances[after] - distances[index] <= reach) ++after;
    return points[after] - points[before];
}

}  // namespace
namespace {

const MaterialRef& SoftBand() {
    static const MaterialRef material = Material::Create("Ribbon");
    return material;
}

}  // namespace

REGISTER_COMPONENT(LineRenderer);

RibbonRenderer::RibbonRenderer() : Renderer(SoftBand()) {}

void RibbonRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields("width", width)("colors", colors)("flat", flat);
}

void RibbonRenderer::CollectRibbon(DrawList& list, std::span<const Vec3> worldPoints) const {
    std::vector<float> distances{0};
    for (size_t i = 1; i < worldPoints.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(worldPoints[i - 1], worldPoints[i]));
    }
    // No points, a single one or several in the same place all have length 0, which would be
    // divided by below.
    if (distances.back() <= 0) return;

    Geometry band;
    for (uint32_t i = 0; i < worldPoints.size(); ++i) {
        const Vec3 point = worldPoints[i];
        const float progress = distances[i] / distances.back();
        const float halfWidth = width.Evaluate(progress) / 2;
        const Vec3 normal = flat ? kUp : -Normalized(list.GetView().RayTo(point));
        const Vec3 side = Normalized(glm::cross(normal, HeadingAt(i, worldPoints, distances, halfWidth))) * halfWidth;
        const Color shade = colors.Evaluate(progress);
        band.vertices.push_back({point - side, normal, {progress, 0}, shade});
        band.vertices.push_back({point + side, normal, {progress, 1}, shade});
        if (i == 0) continue;
        // Point i owns vertices 2i and 2i + 1. For i = 1 the triangles are 0, 2, 3 and 0, 3, 1.
        band.AddTriangle(2 * i - 2, 2 * i, 2 * i + 1);
        band.AddTriangle(2 * i - 2, 2 * i + 1, 2 * i - 1);
    }
    list.AddGeometry(*this, band);
}

void LineRenderer::Fields(FieldList& fields) {
    RibbonRenderer::Fields(fields);
    fields("points", points)("worldSpace", worldSpace);
}

void LineRenderer::Collect(DrawList& list) {
    std::vector<Vec3> placed;
    for (const Vec3 point : points) placed.push_back(worldSpace ? point : Object().TransformPoint(point));
    CollectRibbon(list, placed);
}

}  // namespace engine
