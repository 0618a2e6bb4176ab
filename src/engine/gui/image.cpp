/*
 * Draws an image in its rectangle, either as a plain shape or as a picture. `Paint` deals with the
 * fill, cutting round ones into wedges, and hands each piece to `PaintPart`, which goes on to
 * `PaintShape` or `PaintPicture`. A picture with a radius, border or lip comes back to
 * `PaintShape` as the brush of that shape. Layers are painted from back to front, so the order of
 * the calls decides what covers what.
 */
#include "engine/gui/image.hpp"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/gui/painter.hpp"

namespace engine {
namespace {

/// A little towards violet, like the shadows of the world.
constexpr Color kLipShade{0.76f, 0.72f, 0.82f, 1};

// Turns start at the top and run clockwise: 0 gives (0, 1) and 0.25 gives (1, 0).
Vec2 ClockHand(float turns) { return {std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)}; }

Rect Centred(Vec2 size, Vec2 centre) { return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}; }

Rect Moved(Rect area, Vec2 offset) { return {area.x + offset.x, area.y + offset.y, area.width, area.height}; }

bool IsRound(FillDirection direction) {
    return direction == FillDirection::Clockwise || direction == FillDirection::Anticlockwise;
}

// What is missing is taken from the side towards which the fill grows. With 200 wide, a quarter
// filled and `Right`, 150 go from the right and the left 50 remain. Round directions keep the
// whole area, as `Paint` cuts those.
Rect FilledPart(Rect area, FillDirection direction, float amount) {
    const Vec2 missing = area.Size() * (1 - amount);
    switch (direction) {
        case FillDirection::Right: return Insets{.right = missing.x}.Shrink(area);
        case FillDirection::Left: return Insets{.left = missing.x}.Shrink(area);
        case FillDirection::Up: return Insets{.top = missing.y}.Shrink(area);
        case FillDirection::Down: return Insets{.bottom = missing.y}.Shrink(area);
        default: return area;
    }
}

void PaintShadow(Painter& painter, const RoundedRect& caster, const Shadow& shadow, float alpha, bool casterIsOpaque) {
    const RoundedRect shape(Moved(caster.area, shadow.offset), caster.radii);
    const Brush brush{shadow.color.WithAlpha(shadow.color.a * alpha)};
    // At least a pixel of blur keeps the edge smooth. The fade runs from `reach` inside the edge
    // to 1.2 times that outside: a blur of 10 fades from 5 within to 6 beyond.
    const float reach = std::max(shadow.blur, painter.Pixel()) / 2;
    // What an opaque caster hides need not be drawn.
    const float hiddenFrom = std::max(reach, glm::length(shadow.offset) + painter.Pixel());
    // The innermost contour lies deeper than the shadow is shifted, so its edge stays under the
    // caster. With an offset of 5 and a pixel of 1 it is at least 6 inside.
    painter.Strata({{shape.Grown(-hiddenFrom), 1},
                    {shape.Grown(-reach), 1},
                    {shape.Grown(-reach / 2), 0.85f},
                    {shape.Grown(reach * 0.2f), 0.33f},
                    {shape.Grown(reach * 0.7f), 0.08f},
                    {shape.Grown(reach * 1.2f), 0}},
                   !casterIsOpaque, brush);
}

void PaintSliced(Painter& painter, Rect area, Vec2 spriteSize, Insets slice, Brush brush) {
    const Vec2 room = area.Size() / glm::max(slice.Total(), 0.001f);
    // Corners keep their size until the area is too small for them. Slices of 20 on both sides in
    // a width of 30 are scaled by 0.75 to 15 each, so they meet and do not overlap. The lower
    // bound of 0.001 above avoids dividing by zero where nothing is sliced.
    const float scale = std::min({1.0f, room.x, room.y});
    const Vec2 low(slice.left, slice.bottom);
    const Vec2 high(slice.right, slice.top);
    const Vec2 targets[] = {area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    const Vec2 sources[] = {{0, 0}, low / spriteSize, 1.0f - high / spriteSize, {1, 1}};
    const auto cell = [](const Vec2* lines, int x, int y) {
        return Rect{lines[x].x, lines[y].y, lines[x + 1].x - lines[x].x, lines[y + 1].y - lines[y].y};
    };

    // The brush must come with a picture. It is copied here because the loop overwrites it for
    // each cell.
    const Rect whole = *brush.picture;
    for (int i = 0; i < 9; ++i) {
        const Rect target = cell(targets, i % 3, i / 3);
        const Rect source = cell(sources, i % 3, i / 3);
        // Cells without extent occur when the corners meet or a slice is 0, and would be divided
        // by below.
        if (target.width <= 0 || target.height <= 0) continue;
        // The brush stays laid over the whole area, for the gradient's sake, so the picture is extended to match.
        const Vec2 uvPerUnit = source.Size() * whole.Size() / target.Size();
        // Take an area 100 wide, a sprite of 40 with slices of 10, and a picture from 0 to 1. The
        // middle cell maps 10..90 to 0.25..0.75, which is 0.00625 per unit, so the extended
        // picture starts at 0.25 - 10 * 0.00625 = 0.1875 and is 0.625 wide.
        const Vec2 corner = whole.Min() + source.Min() * whole.Size() - (target.Min() - area.Min()) * uvPerUnit;
        brush.picture = Rect{corner.x, corner.y, area.width * uvPerUnit.x, area.height * uvPerUnit.y};
        painter.Quad(target, brush);
    }
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields("sprite", m_sprite)("fit", m_fit)("slice", m_slice)("material", m_material);
    fields("radius", m_radius)("gradient", m_gradient)("border", m_border)("ring", m_ring);
    fields("lip", m_lip)("lipColor", m_lipColor)("fill", m_fillAmount)("fillDirection", m_fillDirection);
}

void Image::OnAttach() {
    Graphic::OnAttach();
    // Only an image that neither stretches nor has a size on either axis takes that of its sprite.
    if (Box().AnchorMin() == Box().AnchorMax() && Box().Size() == Vec2(0)) SetNativeSize();
}

void Image::SetSprite(SpritePtr sprite) {
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    // `PreferredSize` depends on the sprite, so layouts must measure again. The rectangle itself
    // keeps its size until `SetNativeSize` is called.
    Layout::Invalidate(Object());
    GeometryChanged();
}

void Image::SetNativeSize() {
    if (m_sprite) Box().SetSize(m_sprite->Size());
}

Vec2 Image::PreferredSize() { return m_sprite ? m_sprite->Size() : Box().Size(); }

void Image::Paint(Painter& painter) {
    const Rect area = Box().Area();
    if (m_fillAmount <= 0 || area.width <= 0 || area.height <= 0) return;
    painter.SetMaterial(m_material);
    if (m_fillAmount >= 1 || !IsRound(m_fillDirection)) return PaintPart(painter);

    // Two half-planes bound at most half a turn.
    const float from = m_fillDirection == FillDirection::Clockwise ? 0 : -m_fillAmount;
    const float middle = from + m_fillAmount / 2;
    // Each wedge is half of the fill and so never exceeds half a turn. Clockwise at 0.75 they span
    // 0 to 0.375 and 0.375 to 0.75; anticlockwise they run from -0.75 up to 0.
    for (const auto& [start, end] : {std::pair(from, middle), std::pair(middle, from + m_fillAmount)}) {
        // The normals point to the side that is kept. For 0 to 0.5 both are (1, 0), which leaves
        // the right half.
        const Painter::Cut wedge(painter,
                                 {{area.Centre(), ClockHand(start + 0.25f)}, {area.Centre(), -ClockHand(end + 0.25f)}});
        PaintPart(painter);
    }
    // This comes after the wedges have gone out of scope, because the round ends reach beyond
    // their cuts.
    PaintRingEnds(painter);
}

void Image::PaintPart(Painter& painter) const {
    const Rect area = Box().Area();
    const Rect part = FilledPart(area, m_fillDirection, m_fillAmount);
    // A shape is rebuilt at the filled size and so keeps its rounded corners at the growing end.
    // The brush still spans the full area, so a gradient does not move with the fill.
    if (!m_sprite) return PaintShape(painter, part, {GetColor(), area, m_gradient});
    if (part == area) return PaintPicture(painter, area);
    // A picture is cut and not resized, or it would be squeezed as the fill shrinks.
    const Painter::Cut cut(painter,
                           {{part.Min(), {1, 0}}, {part.Min(), {0, 1}}, {part.Max(), {-1, 0}}, {part.Max(), {0, -1}}});
    PaintPicture(painter, area);
}

void Image::PaintRingEnds(Painter& painter) const {
    const Rect area = Box().Area();
    const bool isCircle = RoundedRect(area, m_radius).LargestRadius() * 2 == std::max(area.width, area.height);
    // The ends overlap the ring, which would show as darker spots if it were translucent.
    if (m_ring <= 0 || !isCircle || m_sprite || Alpha() < 1) return;
    for (const float turns : {0.0f, m_fillDirection == FillDirection::Clockwise ? m_fillAmount : -m_fillAmount}) {
        // The dots sit on the middle line of the ring: with a width of 100 and a ring of 20 that
        // is 40 from the centre, so a dot covers 30 to 50.
        const Vec2 centre = area.Centre() + ClockHand(turns) * (area.width - m_ring) / 2.0f;
        painter.Fill({Centred(Vec2(m_ring), centre), m_radius}, {GetColor(), area, m_gradient});
    }
}

void Image::PaintShape(Painter& painter, Rect area, const Brush& brush) const {
    const RoundedRect face(area, m_radius);
    // The negative inset lets the body reach below the face by the lip: a face 40 high with a lip
    // of 6 has a body 46 high.
    const RoundedRect body(Insets{.bottom = -m_lip}.Shrink(area), face.radii);
    const auto faded = [this](Color color) { return Brush{color.WithAlpha(color.a * Alpha())}; };
    const float pixel = painter.Pixel();

    // The outline casts a shadow too. A ring is treated as opaque, or the shadow would be filled
    // in behind its hole.
    if (m_shadow) PaintShadow(painter, body.Grown(m_outline.width), *m_shadow, Alpha(), Alpha() >= 1 || m_ring > 0);
    // The extra pixel runs under the body, so that no gap shows between the two smoothed edges.
    if (m_outline.width > 0)
        painter.Stroke(body.Grown(m_outline.width), m_outline.width + pixel, faded(m_outline.color));
    if (m_lip > 0) {
        const Color bottom = m_gradient ? GetColor() * m_gradient->At({0.5f, 0}) : GetColor();
        // Only what is below the lower corners' curves is painted, since further up the face and
        // the body share their sides.
        const float top = area.y + std::max(face.radii.bottomLeft, face.radii.bottomRight) + pixel;
        const Painter::Cut lowerPart(painter, {{{0, top}, {0, -1}}});
        // The lip begins slightly inside the face, which is painted later and covers the seam.
        painter.Strata({{face.Grown(-pixel * 1.5f), 0},
                        {face.Grown(-pixel / 2), 1},
                        {body.Grown(-pixel / 2), 1},
                        {body.Grown(pixel / 2), 0}},
                       false, m_lipColor ? faded(*m_lipColor) : Brush{bottom * kLipShade});
    }

    // Under a solid border the face stops short, or its colour would fringe the border's edge.
    const float inset = m_border.color.a >= 1 ? m_border.width / 2 : 0;
    if (m_ring > 0) {
        painter.Stroke(face, m_ring, brush);
    } else if (Alpha() > 0) {
        painter.Fill(face.Grown(-inset), brush);
    }
    // The border comes last, to lie over the edge of the face or ring.
    if (m_border.width > 0) painter.Stroke(face, m_border.width, faded(m_border.color));
}

void Image::PaintPicture(Painter& painter, Rect area) const {
    if (Alpha() <= 0) return;
    const bool framed = m_radius != CornerRadii{} || m_border.width > 0 || m_lip > 0;
    // Slicing overrides any fit that was set. Without either, a framed picture fills its frame and
    // a bare one is shown whole.
    const ImageFit fit = m_slice ? ImageFit::Stretch : m_fit.value_or(framed ? ImageFit::Cover : ImageFit::Contain);
    const Vec2 ratio = area.Size() / m_sprite->Size();
    // A picture of 100 by 50 in a square of 100 has the ratios 1 and 2: `Contain` takes 1 and
    // leaves room, `Cover` takes 2 and is cropped. For `Stretch` this only chooses the resolution
    // asked of the atlas.
    const float scale = m_slice                    ? 1
                        : fit == ImageFit::Contain ? std::min(ratio.x, ratio.y)
                                                   : std::max(ratio.x, ratio.y);

    Rect whole = fit == ImageFit::Stretch ? area : Centred(m_sprite->Size() * scale, area.Centre());
    // The area shrinks to the picture here, so a frame goes around the picture and not around the
    // rectangle. The shift puts its corner on a whole pixel.
    if (fit == ImageFit::Contain) area = whole = Moved(whole, painter.Snap(whole.Min()) - whole.Min());
    const auto find = [&](SpriteLook look) {
        return painter.GetAtlas().Find(*m_sprite, scale * painter.RasterScale(), look);
    };
    const Atlas::Picture full = find(painter.Grey() ? SpriteLook::Grey : SpriteLook::Full);
    // `PaintShape` adds shadow and outline itself, so the stamps below are for bare pictures only.
    if (framed) return PaintShape(painter, area, {GetColor(), whole, m_gradient, full.uv});
    // A sliced picture is stretched unevenly, so its cells would not line up with what is drawn.
    const Brush brush{GetColor(), whole, m_gradient, full.uv, m_slice ? nullptr : full.cells.get()};

    const auto stamp = [&](Vec2 offset, Brush ink) {
        // The brush has to move along with the quad, or the picture would stay put while its
        // window shifted.
        ink.area = Moved(whole, offset);
        m_slice ? PaintSliced(painter, ink.area, m_sprite->Size(), *m_slice, ink)
                : painter.Quad(Moved(area, offset), ink);
    };
    const Atlas::Picture outline = m_shadow || m_outline.width > 0 ? find(SpriteLook::Silhouette) : Atlas::Picture{};
    const auto silhouette = [&](Color color) {
        return Brush{.color = color.WithAlpha(color.a * Alpha()),
                     .picture = outline.uv,
                     .cells = m_slice ? nullptr : outline.cells.get()};
    };
    constexpr int kOutlineStamps = 8;
    if (m_shadow) stamp(m_shadow->offset, silhouette(m_shadow->color));
    for (int i = 0; i < kOutlineStamps && m_outline.width > 0; ++i) {
        // The outline is made of silhouettes pushed out in eight directions, 45 degrees apart. The
        // picture goes on top afterwards and leaves only their rims in view where it is opaque.
        stamp(ClockHand(1.0f * i / kOutlineStamps) * m_outline.width, silhouette(m_outline.color));
    }
    stamp({0, 0}, brush);
}

}  // namespace engine
