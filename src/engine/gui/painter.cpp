/*
 * Builds each shape as vertices and indices in screen space, cuts it to the current half-planes
 * and appends it to overlay batches. Begin must come first for each graphic, since it sets the
 * placement, the clip and the pixel size that the shape methods use. Quad, or Strata on behalf of
 * Fill and Stroke, fills m_vertices and m_indices; Emit then sorts the triangles into opaque and
 * blended ones, passes them on and empties both lists for the next shape. Shapes go into the last
 * batch while its state matches, which keeps the order of painting.
 */
#include "engine/gui/painter.hpp"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/device/screen.hpp"

namespace engine {
namespace {

// Caps the points in a quarter circle, however large the radius.
constexpr int kMostCornerPoints = 24;

/// In the window's pixels. Plain colour over more than this is worth a draw call that samples no texture.
constexpr float kLargeArea = 40000;

OverlayVertex Between(const OverlayVertex& a, const OverlayVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

// Cuts a convex polygon by one plane, walking its edges and keeping the inner corners plus a new
// point wherever an edge crosses. Points exactly on the line count as inside. `polygon` and `kept`
// must be different vectors, because `kept` is cleared first.
void ClipPolygon(const std::vector<OverlayVertex>& polygon, const HalfPlane& plane, std::vector<OverlayVertex>& kept) {
    kept.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const OverlayVertex& from = polygon[i];
        const OverlayVertex& to = polygon[(i + 1) % polygon.size()];
        const float start = plane.Distance(from.position);
        const float end = plane.Distance(to.position);
        // With distances 3 and -1 the crossing lies 3 / (3 + 1) = 0.75 of the way from the inner
        // point to the outer one.
        if (start >= 0) kept.push_back(from);
        // Always measured from the inside, so that the triangle across this edge gets the very same point.
        if (start >= 0 && end < 0) kept.push_back(Between(from, to, start / (start - end)));
        if (start < 0 && end >= 0) kept.push_back(Between(to, from, end / (end - start)));
    }
}

}  // namespace

// Remembers how many cuts there were, and the destructor shrinks the list back to that number.
// Cuts must therefore end in the reverse order of their making, and none may live across a call to
// Begin, which replaces the list.
Painter::Cut::Cut(Painter& painter, std::initializer_list<HalfPlane> planes)
    : m_painter(painter), m_before(painter.m_cuts.size()) {
    const Placement& place = painter.m_setting.placement;
    const float handedness = place.xAxis.x * place.yAxis.y - place.xAxis.y * place.yAxis.x < 0 ? -1 : 1;
    for (const HalfPlane& plane : planes) {
        // Moves the line's direction to the screen and turns it by a right angle, because a normal
        // moved directly would no longer be perpendicular under skew or uneven scale. Handedness
        // flips it back when the placement mirrors. The result is not normalised, so its distances
        // grow with the scale while their signs and ratios hold.
        const Vec2 along = place.xAxis * plane.normal.y - place.yAxis * plane.normal.x;
        painter.m_cuts.push_back({place.ToScreen(plane.point), Vec2(-along.y, along.x) * handedness});
    }
}

Painter::Painter(Atlas& atlas, std::vector<OverlayBatch>& batches, float pixelsPerUnit)
    : m_atlas(atlas), m_batches(batches), m_firstBatch(batches.size()), m_pixelsPerUnit(pixelsPerUnit) {}

void Painter::Begin(const Setting& setting) {
    m_setting = setting;
    m_material = nullptr;
    const Rect clip = setting.clip;
    // The four sides of the clip with their normals pointing inwards. They are already on the
    // screen, unlike the planes given to a Cut.
    m_cuts = {{clip.Min(), {1, 0}}, {clip.Min(), {0, 1}}, {clip.Max(), {-1, 0}}, {clip.Max(), {0, -1}}};

    const Placement& place = setting.placement;
    const float scale = std::max(glm::length(place.xAxis), glm::length(place.yAxis));
    // At scale 2 and 1.5 pixels per unit, one pixel is 1 / 3 of the graphic's units.
    m_pixel = 1 / (scale * m_pixelsPerUnit);
    // Rounds the scale to a power of two between 0.5 and 4. The 0.2 makes it step up early: 1.2
    // stays at 1, while 1.3 already gives 2, so pictures are more often shrunk than enlarged.
    m_rasterScale = m_pixelsPerUnit * std::exp2(Clamp(std::round(std::log2(scale) + 0.2f), -1.0f, 2.0f));
    // Snapping needs axes that are neither turned nor scaled, within a small tolerance.
    m_snaps = glm::distance(place.xAxis, Vec2(1, 0)) + glm::distance(place.yAxis, Vec2(0, 1)) < 0.001f;
}

Vec2 Painter::Snap(Vec2 point) const {
    if (!m_snaps) return point;
    const Vec2 origin = m_setting.placement.origin;
    // Rounds the position on the screen, then takes the origin off again. With 2 pixels per unit
    // and an origin of 0.3, a point at 1 lies at pixel 2.6, moves to pixel 3 and comes back as
    // 1.2.
    return glm::round((origin + point) * m_pixelsPerUnit) / m_pixelsPerUnit - origin;
}

void Painter::Quad(Rect area, const Brush& brush) {
    // ShownCells calls back here with `cells` set to null, so this goes one level deep.
    if (brush.picture && brush.cells) return ShownCells(area, brush);
    for (const Vec2 corner : {area.Min(), Vec2(area.x, area.Max().y), area.Max(), Vec2(area.Max().x, area.y)}) {
        AddVertex(corner, 1, brush);
    }
    AddQuad(0, 1, 2, 3);
    // Must be asked before Emit, which empties the vertices it looks at.
    const bool covers = CoversScreen(brush);
    // The area is in the graphic's units, so the limit is converted by the squared pixel size. At
    // a pixel size of 1, a plain 100 by 100 quad stays textured and can share a batch with
    // pictures, while one of 300 by 200 goes without a texture.
    OverlayBatch* batch = Emit(brush.picture || area.width * area.height < kLargeArea * m_pixel * m_pixel);
    if (batch && covers) batch->coversScreen = true;
}

/// A software renderer pays for every clear pixel of a large picture as for a visible one. Each row's runs of shown
/// cells become one quad; neighbouring rows share the very same edge, so nothing is drawn twice or left out.
void Painter::ShownCells(Rect area, const Brush& brush) {
    const PictureCells& cells = *brush.cells;
    const Rect whole = brush.area;
    const auto line = [](float low, float size, float fraction, float first, float last) {
        // The last row or column of cells may reach past the picture, so the fraction stops at 1:
        // four cells of 0.3 would end at 1.2. The clamp then keeps the edge within the area to be
        // painted.
        return std::clamp(low + size * std::min(fraction, 1.0f), first, last);
    };
    Brush plain = brush;
    plain.cells = nullptr;
    for (int row = 0; row < cells.rows; ++row) {
        const float bottom = line(whole.y, whole.height, row * cells.size.y, area.y, area.Max().y);
        const float top = line(whole.y, whole.height, (row + 1) * cells.size.y, area.y, area.Max().y);
        if (top <= bottom) continue;
        for (int column = 0; column < cells.columns;) {
            if (!cells.Shown(column, row)) {
                ++column;
                continue;
            }
            // The run is [first, column), and column ends on the next hidden cell or past the last
            // one.
            const int first = column;
            while (column < cells.columns && cells.Shown(column, row)) ++column;
            const float left = line(whole.x, whole.width, first * cells.size.x, area.x, area.Max().x);
            const float right = line(whole.x, whole.width, column * cells.size.x, area.x, area.Max().x);
            if (right > left) Quad({left, bottom, right - left, top - bottom}, plain);
        }
    }
}

// Tells whether the quad just added hides the whole screen. It must hold in every respect: plain
// colour, no material, full alpha, upright, reaching all four screen edges and not cut on the
// screen.
bool Painter::CoversScreen(const Brush& brush) const {
    if (brush.picture || m_material || m_vertices.size() != 4) return false;
    if (std::ranges::any_of(m_vertices, [](const OverlayVertex& vertex) { return vertex.color.a < 1; })) return false;
    const auto [low, high] = std::ranges::minmax(m_vertices, {}, [](const OverlayVertex& v) { return v.position.x; });
    const auto [bottom, top] = std::ranges::minmax(m_vertices, {}, [](const OverlayVertex& v) { return v.position.y; });
    const bool upright = m_setting.placement.xAxis.y == 0 && m_setting.placement.yAxis.x == 0;
    const Vec2 screen = Screen::Size();
    if (!upright || low.position.x > 0 || bottom.position.y > 0 || high.position.x < screen.x ||
        top.position.y < screen.y) {
        return false;
    }
    // What the clip and the masks cut away must lie off the screen.
    return std::ranges::all_of(m_cuts, [&](const HalfPlane& plane) {
        // The screen is convex, so a plane that keeps its four corners keeps all of it. The
        // tolerance absorbs rounding at the edges.
        return std::ranges::all_of(std::initializer_list<Vec2>{{0, 0}, {0, screen.y}, screen, {screen.x, 0}},
                                   [&](Vec2 corner) { return plane.Distance(corner) >= -0.01f; });
    });
}

void Painter::Fill(const RoundedRect& shape, const Brush& brush) {
    // Upright rectangles keep hard edges, so that two of them meet without a seam.
    if (shape.LargestRadius() == 0 && m_setting.placement.xAxis.y == 0) return Quad(shape.area, brush);
    // The rim straddles the true edge, from full alpha half a pixel inside to none half a pixel
    // outside.
    Strata({{shape.Grown(-m_pixel / 2), 1}, {shape.Grown(m_pixel / 2), 0}}, true, brush);
}

void Painter::Stroke(const RoundedRect& shape, float width, const Brush& brush) {
    const float rim = m_pixel / 2;
    // A line thinner than a pixel is drawn one pixel wide and fainter instead: a width of 0.25 at
    // a pixel size of 1 gets an alpha of 0.25.
    const float alpha = std::min(width / m_pixel, 1.0f);
    const float inner = -std::max(width, m_pixel);
    Strata({{shape.Grown(inner - rim), 0},
            {shape.Grown(inner + rim), alpha},
            {shape.Grown(-rim), alpha},
            {shape.Grown(rim), 0}},
           false, brush);
}

void Painter::Strata(std::initializer_list<Stratum> strata, bool solid, const Brush& brush) {
    const RoundedRect& outermost = std::rbegin(strata)->shape;
    const float radiusPixels = outermost.LargestRadius() / m_pixel;
    // Counted once from the outermost contour, so that all contours have equally many points and
    // match by index. A radius of 25 pixels gives 2 + 1.2 * 5 = 8 points a corner, and 400 pixels
    // would give 26 but stops at 24. A sharp corner still gets two, which coincide.
    const auto cornerPoints =
        static_cast<uint32_t>(std::min(2 + 1.2f * std::sqrt(radiusPixels), 1.0f * kMostCornerPoints));
    const uint32_t points = 4 * cornerPoints;
    for (const Stratum& stratum : strata) AddContour(stratum, cornerPoints, brush);

    // Rows from top to bottom rather than a fan, whose slivers are slow to draw in software.
    for (uint32_t row = 0; solid && row + 1 < 2 * cornerPoints; ++row) {
        // Walks down the left side while the right side's index rises. Adding `points` keeps the
        // unsigned value above zero. With two points a corner, the rows are the quads (1, 2, 3,
        // 0), (0, 3, 4, 7) and (7, 4, 5, 6).
        const uint32_t left = points + cornerPoints - 1 - row;
        AddQuad(left % points, cornerPoints + row, cornerPoints + row + 1, (left - 1) % points);
    }
    // Contours lie one after another in m_vertices, so the same point of the next one is `points`
    // further on. The loop stops before the last contour, which has no neighbour outside it.
    for (uint32_t inner = 0; inner + points < m_vertices.size(); inner += points) {
        for (uint32_t i = 0; i < points; ++i) {
            const uint32_t next = (i + 1) % points;
            AddQuad(inner + i, inner + points + i, inner + points + next, inner + next);
        }
    }
    Emit(brush.picture || !solid || outermost.area.width * outermost.area.height < kLargeArea * m_pixel * m_pixel);
}

// Adds the points clockwise from the left end of the top left corner, the order that Strata's
// indices rely on. It needs at least two points a corner, or the step would divide by zero.
void Painter::AddContour(const Stratum& stratum, int cornerPoints, const Brush& brush) {
    const auto& [area, radii] = stratum.shape;
    const std::pair<float, Vec2> corners[] = {
        {radii.topLeft, {-1, 1}}, {radii.topRight, {1, 1}}, {radii.bottomRight, {1, -1}}, {radii.bottomLeft, {-1, -1}}};
    const float step = kPi / 2 / (cornerPoints - 1);
    const Vec2 turn(std::cos(step), std::sin(step));
    for (const auto& [radius, side] : corners) {
        const Vec2 centre = area.Centre() + side * (area.Size() / 2.0f - radius);
        Vec2 direction = side.x == side.y ? Vec2(0, side.y) : Vec2(side.x, 0);
        for (int i = 0; i < cornerPoints; ++i) {
            AddVertex(centre + direction * radius, stratum.alpha, brush);
            // Turns the direction clockwise by one step, so a contour needs a single sine and
            // cosine.
            direction = {direction.x * turn.x + direction.y * turn.y, direction.y * turn.x - direction.x * turn.y};
        }
    }
}

void Painter::AddVertex(Vec2 point, float alpha, const Brush& brush) {
    // The lower bound avoids a division by zero when the brush has an empty area.
    const Vec2 fraction = (point - brush.area.Min()) / glm::max(brush.area.Size(), 0.001f);
    Color color = brush.gradient ? brush.color * brush.gradient->At(fraction) : brush.color;
    // Comes before the tint is multiplied in, so the tint itself is not greyed.
    if (m_setting.grey) color = Greyed(color);
    const Vec2 uv = brush.picture ? brush.picture->Min() + brush.picture->Size() * fraction : m_atlas.WhiteUv();
    m_vertices.push_back({m_setting.placement.ToScreen(point), uv, color.WithAlpha(color.a * alpha) * m_setting.tint});
}

// Takes the corners in order around the quad and splits it along a to c. Triangles with coinciding
// neighbours, closer than a thousandth of a pixel, are left out; sharp corners produce many of
// these.
void Painter::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    const auto distinct = [this](uint32_t i, uint32_t j) {
        const Vec2 gap = m_vertices[i].position - m_vertices[j].position;
        return glm::dot(gap, gap) > 1e-6f;
    };
    if (distinct(a, b) && distinct(b, c)) m_indices.insert(m_indices.end(), {a, b, c});
    if (distinct(c, d) && distinct(d, a)) m_indices.insert(m_indices.end(), {a, c, d});
}

// Looks at the last batch alone, since joining an earlier one would change what is painted over
// what. Batches from before this painter was made are left as they are. The reference holds only
// until another batch is added.
OverlayBatch& Painter::BatchFor(bool textured, bool opaque) {
    const TextureRef& texture = textured ? m_atlas.GetTexture() : TextureRef();
    if (m_batches.size() > m_firstBatch) {
        OverlayBatch& last = m_batches.back();
        if (last.key == m_setting.key && last.texture == texture && last.material == m_material &&
            last.opaque == opaque) {
            return last;
        }
    }
    OverlayBatch& batch = m_batches.emplace_back(OverlayBatch{m_setting.key, texture, m_material});
    batch.opaque = opaque;
    return batch;
}

OverlayBatch* Painter::Emit(bool textured) {
    std::vector<HalfPlane> crossing;
    bool hidden = false;
    for (const HalfPlane& plane : m_cuts) {
        const auto outside =
            std::ranges::count_if(m_vertices, [&](const auto& v) { return plane.Distance(v.position) < 0; });
        // A shape wholly outside one plane cannot be seen. Planes that no vertex lies outside of
        // are dropped, which spares the clipping for shapes well inside.
        hidden |= outside == std::ssize(m_vertices);
        if (outside > 0) crossing.push_back(plane);
    }

    OverlayBatch* batch = nullptr;
    if (!hidden) {
        // Blending costs a software renderer a read of every pixel, which plain opaque colour can do without. The
        // opaque inside of a shape and its fading rim do not overlap, so their order between them does not matter.
        std::vector<uint32_t> opaque;
        std::vector<uint32_t> blended;
        for (size_t i = 0; i < m_indices.size(); i += 3) {
            const bool solid =
                !textured && !m_material &&
                std::all_of(&m_indices[i], &m_indices[i] + 3, [&](uint32_t k) { return m_vertices[k].color.a >= 1; });
            (solid ? opaque : blended).insert((solid ? opaque : blended).end(), &m_indices[i], &m_indices[i] + 3);
        }
        for (const auto& [indices, isOpaque] : {std::pair(&opaque, true), std::pair(&blended, false)}) {
            if (indices->empty()) continue;
            // If the shape has both kinds of triangles, the answer is the blended batch, as it
            // comes last.
            batch = &BatchFor(textured, isOpaque);
            AddTriangles(*batch, *indices, crossing);
        }
    }
    // Done for hidden shapes too, because the next shape's indices count from zero.
    m_vertices.clear();
    m_indices.clear();
    return batch;
}

void Painter::AddTriangles(OverlayBatch& batch, const std::vector<uint32_t>& indices,
                           const std::vector<HalfPlane>& planes) {
    if (planes.empty()) {
        // The indices go in first, while the batch's vertex count is still the offset of the new
        // vertices.
        for (const uint32_t index : indices) batch.indices.push_back(batch.vertices.size() + index);
        batch.vertices.insert(batch.vertices.end(), m_vertices.begin(), m_vertices.end());
        return;
    }
    std::vector<OverlayVertex> polygon;
    std::vector<OverlayVertex> kept;
    for (size_t i = 0; i < indices.size(); i += 3) {
        polygon = {m_vertices[indices[i]], m_vertices[indices[i + 1]], m_vertices[indices[i + 2]]};
        for (const HalfPlane& plane : planes) {
            ClipPolygon(polygon, plane, kept);
            // The result of one plane is the input of the next. Once nothing is left, the
            // remaining planes leave it empty.
            polygon.swap(kept);
        }
        const auto first = static_cast<uint32_t>(batch.vertices.size());
        batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
        // Clipping keeps the polygon convex, so a fan from its first corner fills it. A triangle
        // that loses one tip has four corners and gives (0, 1, 2) and (0, 2, 3); with fewer than
        // three corners no index is added.
        for (uint32_t k = 2; k < polygon.size(); ++k)
            batch.indices.insert(batch.indices.end(), {first, first + k - 1, first + k});
    }
}

}  // namespace engine
