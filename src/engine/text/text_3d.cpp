/*
 * Draws a text into a bitmap once and shows it as a textured card. Changing the text only marks it
 * stale; the next `Collect` lays it out, stamps the outline and then the letters, and replaces the
 * mesh and the texture. Layout and glyphs share one fixed pixel size, and the size in the world
 * comes in only through the card.
 */
#include "engine/text/text_3d.hpp"

#include <algorithm>

#include "engine/text/faces.hpp"
#include "engine/text/text_layout.hpp"

namespace engine {
namespace {

constexpr float kEmPixels = 64;

// The pen counts up from the bottom of the picture, while rows count down from its top. In a
// picture 80 high, a pen at 20 and a glyph top of 45 give row 80 - 20 - 45 = 15. The loops skip
// whatever falls outside.
void Stamp(Bitmap& picture, const GlyphImage& glyph, Vec2 pen, Color color) {
    const int left = static_cast<int>(std::lround(pen.x)) + glyph.left;
    const int top = picture.height - static_cast<int>(std::lround(pen.y)) - glyph.top;
    for (int y = std::max(0, -top); y < std::min(glyph.height, picture.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(glyph.width, picture.width - left); ++x) {
            uint8_t* pixel = &picture.bytes[4 * ((top + y) * picture.width + left + x)];
            const Vec4 ink = Vec4(color.r, color.g, color.b, color.a) * 255.0f;
            const float coverage = glyph.coverage[y * glyph.width + x] / 255.0f;
            for (int i = 0; i < 4; ++i) pixel[i] = static_cast<uint8_t>(Lerp<float>(pixel[i], ink[i], coverage) + 0.5f);
        }
    }
}

void StampText(Bitmap& picture, const TextLayout& layout, float spread, Color color) {
    const Rect area{0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
    for (size_t line = 0; line < layout.lines.size(); ++line) {
        const Vec2 origin = layout.LineOrigin(line, area, {0.5f, 0.5f});
        for (const ShapedGlyph& glyph : layout.lines[line].glyphs) {
            const GlyphImage image = Faces::Rasterize({glyph.face, glyph.index, kEmPixels, spread});
            Stamp(picture, image, origin + glyph.position * kEmPixels, color);
        }
    }
}

MeshRef Card(Vec2 size) {
    const auto corner = [size](float u, float v) {
        return Vertex{.position = Vec3((Vec2(u, v) - 0.5f) * size, 0), .uv = {u, v}};
    };
    Geometry geometry;
    geometry.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    return Mesh::Create(std::move(geometry));
}

}  // namespace

REGISTER_COMPONENT(Text3D);

void Text3D::Fields(FieldList& fields) {
    MeshRenderer::Fields(fields);
    fields("text", m_text)("size", m_size)("outlineWidth", m_outlineWidth)("outlineColor", m_outlineColor);
}

void Text3D::OnAttach() {
    MeshRenderer::OnAttach();
    RequireGlyphs(m_text);
    const MaterialRef material = Material::Create("Unlit");
    material->blend = Blend::Alpha;
    SetMaterial(material);
}

void Text3D::SetText(std::string text) {
    if (text == m_text) return;
    RequireGlyphs(text);
    m_text = std::move(text);
    m_stale = true;
}

void Text3D::Collect(DrawList& list) {
    if (m_text.empty() || m_size <= 0) return;
    // However often the text changes between two draws, it is rebuilt once.
    if (std::exchange(m_stale, false)) Rebuild();
    MeshRenderer::Collect(list);
}

void Text3D::Rebuild() {
    // With wrapping, shrinking and the ellipsis off, the layout never has to fit the room, so a
    // room of zero will do.
    const TextStyle style{.size = kEmPixels, .wrap = false, .shrink = false, .ellipsis = false};
    const TextLayout layout(ShapedText(m_text, style.font), style, {0, 0});
    // `Collect` has made sure that the size is above zero. A size of 2 with an outline of 0.1
    // gives 3.2 pixels, which the picture needs on both sides, besides a margin of 16 in all.
    const float spread = m_outlineWidth / m_size * kEmPixels;
    const Vec2 size = layout.Extent() + 2 * spread + kEmPixels / 4;

    // Filtering mixes in the colour of the clear pixels, so that is the colour of the letters' edge.
    const Color edge = spread > 0 ? m_outlineColor : kWhite;
    Bitmap picture = Bitmap::Filled(static_cast<int>(size.x), static_cast<int>(size.y), edge.WithAlpha(0));
    // The whole outline goes first, so that no letter is covered by its neighbour's outline.
    if (spread > 0) StampText(picture, layout, spread, m_outlineColor);
    StampText(picture, layout, 0, kWhite);

    // An em of 64 pixels becomes `m_size` units: at size 2, a picture of 320 by 96 gives a card of
    // 10 by 3. This has to come before the picture is moved away.
    mesh = Card(Vec2(picture.width, picture.height) * (m_size / kEmPixels));
    SharedMaterial()->SetTexture(Texture::FromBitmap(std::move(picture)));
}

}  // namespace engine
