/*
 * Packs glyphs and pictures into one texture as they are first asked for, and remembers where each
 * went. Both forms of Find look for an entry, rasterize on a miss and hand the bitmap to Add,
 * which pads it, finds it a place and queues the upload. When there is no room, Add raises the
 * overflow flag and returns an empty rectangle, and the caller is expected to look at Overflowed
 * after painting.
 */
#include "engine/gui/atlas.hpp"

#include <algorithm>

namespace engine {
namespace {

/// Each entry's edge pixels are repeated around it, so that filtering never reaches a neighbour.
constexpr int kPadding = 2;

/// A picture serves from a little larger to a good deal smaller than it was made, so that one which is changing size
/// is not drawn anew in every frame.
constexpr float kMostEnlarged = 1.08f;
constexpr float kMostReduced = 0.75f;

/// In the picture's pixels. Cells are made only for a picture of more than one in each direction.
constexpr int kCellPixels = 32;

/// How far beyond a visible pixel filtering may reach, at the smaller levels too.
constexpr int kFilterReach = 4;

Bitmap Padded(const Bitmap& source) {
    Bitmap padded = Bitmap::Filled(source.width + 2 * kPadding, source.height + 2 * kPadding, kClear);
    for (int y = 0; y < padded.height; ++y) {
        // Clamping is what repeats the edges: for a source 3 pixels wide, the padded columns read
        // 0, 0, 0, 1, 2, 2, 2.
        const int row = std::clamp(y - kPadding, 0, source.height - 1) * source.width;
        for (int x = 0; x < padded.width; ++x) {
            const int from = row + std::clamp(x - kPadding, 0, source.width - 1);
            std::copy_n(&source.bytes[4 * from], 4, &padded.bytes[4 * (y * padded.width + x)]);
        }
    }
    return padded;
}

/// White, or in its own colours, with a clear pixel all round for the edge to fade into.
Bitmap ToBitmap(const GlyphImage& glyph) {
    // Clear white rather than clear black, so that filtering across the edge does not darken it.
    Bitmap bitmap = Bitmap::Filled(glyph.width + 2, glyph.height + 2, kWhite.WithAlpha(0));
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int from = y * glyph.width + x;
            uint8_t* pixel = &bitmap.bytes[4 * ((y + 1) * bitmap.width + x + 1)];
            if (glyph.Coloured()) {
                std::copy_n(&glyph.pixels[4 * from], 4, pixel);
            } else {
                pixel[3] = glyph.coverage[from];
            }
        }
    }
    return bitmap;
}

void ApplyLook(Bitmap& bitmap, SpriteLook look) {
    if (look == SpriteLook::Full) return;
    for (auto pixel = bitmap.bytes.begin(); pixel != bitmap.bytes.end(); pixel += 4) {
        // A silhouette turns every pixel white. Alpha is kept in either look, so the shape stays.
        const float level = look == SpriteLook::Grey ? Greyed(Color::FromBytes(pixel[0], pixel[1], pixel[2])).r : 1;
        std::fill_n(pixel, 3, static_cast<uint8_t>(level * 255));
    }
}

}  // namespace

std::shared_ptr<const PictureCells> PictureCells::Of(const Bitmap& bitmap) {
    if (bitmap.width <= kCellPixels || bitmap.height <= kCellPixels) return nullptr;
    auto cells = std::make_shared<PictureCells>();
    cells->columns = (bitmap.width + kCellPixels - 1) / kCellPixels;
    cells->rows = (bitmap.height + kCellPixels - 1) / kCellPixels;
    cells->size = Vec2(kCellPixels) / Vec2(bitmap.width, bitmap.height);
    cells->shown.assign(static_cast<size_t>(cells->columns * cells->rows), false);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.bytes[4 * (y * bitmap.width + x) + 3] == 0) continue;
            // The bitmap's rows run from the top, the cells' from the bottom.
            const int fromBottom = bitmap.height - 1 - y;
            const int lowRow = std::max(fromBottom - kFilterReach, 0) / kCellPixels;
            const int highRow = std::min(fromBottom + kFilterReach, bitmap.height - 1) / kCellPixels;
            // A visible pixel marks each cell within its reach: one at x = 30 reaches from 26 to
            // 34, and so marks columns 0 and 1.
            const int lowColumn = std::max(x - kFilterReach, 0) / kCellPixels;
            const int highColumn = std::min(x + kFilterReach, bitmap.width - 1) / kCellPixels;
            for (int row = lowRow; row <= highRow; ++row) {
                for (int column = lowColumn; column <= highColumn; ++column) {
                    cells->shown[row * cells->columns + column] = true;
                }
            }
        }
    }
    if (std::ranges::all_of(cells->shown, [](bool shown) { return shown; })) return nullptr;
    return cells;
}

Color Greyed(Color color) {
    const float level = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {level, level, level, color.a};
}

Atlas::Atlas(int side, LeftOut leftOut)
    : m_side(side), m_texture(Texture::BlankAtlas(side)), m_space(side), m_leftOut(std::move(leftOut)) {
    Empty();
}

void Atlas::Empty() {
    m_space = Skyline(m_side);
    // Cleared before the white square is added below, since that goes through Add, which may set
    // it again.
    m_overflowed = false;
    m_glyphs.clear();
    m_pictures.clear();
    m_texture->TakeUpdates();
    // The centre of a square of white, so that filtering there blends only white with white.
    m_whiteUv = Add(Bitmap::Filled(2, 2, kWhite)).Centre();
}

const Atlas::Glyph& Atlas::Find(const GlyphRequest& request) {
    // The entry is made before the glyph is drawn, so a blank or one that did not fit is also
    // remembered, and is not tried again until Empty. References into the map stay good while
    // others are added.
    const auto [entry, isNew] = m_glyphs.try_emplace(request);
    if (!isNew) return entry->second;

    const GlyphImage image = Faces::Rasterize(request);
    if (image.coverage.empty()) return entry->second;
    const Bitmap bitmap = ToBitmap(image);
    const float column = 1.0f / request.oversampling;
    const auto height = static_cast<float>(bitmap.height);
    return entry->second = {Add(bitmap),
                            {(image.left - 1) * column, image.top + 1 - height, bitmap.width * column, height},
                            image.Coloured()};
}

const Atlas::Picture& Atlas::Find(const Sprite& sprite, float scale, SpriteLook look) {
    // The longer side may take at most half the atlas: at a side of 2048, a sprite 2000 long is
    // held to a scale of 0.512.
    scale = std::min(scale, m_side / 2 / std::max(sprite.Size().x, sprite.Size().y));
    std::vector<Picture>& pictures = m_pictures[{sprite.Id(), look}];
    for (const Picture& picture : pictures) {
        // A picture made at scale 1 serves requests from 0.75 to 1.08.
        if (scale <= picture.scale * kMostEnlarged && scale >= picture.scale * kMostReduced) return picture;
    }
    // Built after the scale is capped, so a left-out bitmap is found again only at exactly the
    // same capped scale. Its look has already been applied.
    const std::tuple key{sprite.Id(), look, scale};
    Bitmap bitmap;
    if (const auto drawn = m_leftOut.find(key); drawn != m_leftOut.end()) {
        bitmap = std::move(drawn->second);
        m_leftOut.erase(drawn);
    } else {
        bitmap = sprite.Rasterize(scale);
        ApplyLook(bitmap, look);
    }
    const Rect uv = Add(bitmap);
    // The cells have to be read before the bitmap is moved away below.
    std::shared_ptr<const PictureCells> cells = PictureCells::Of(bitmap);
    if (uv.width == 0) m_leftOut.emplace(key, std::move(bitmap));
    // The reference points into a vector, so a later Find for the same sprite and look may
    // invalidate it.
    return pictures.emplace_back(Picture{scale, uv, std::move(cells)});
}

Rect Atlas::Add(const Bitmap& bitmap) {
    Bitmap padded = Padded(bitmap);
    const std::optional<Skyline::Spot> spot = m_space.Place(padded.width, padded.height);
    if (!spot) {
        m_overflowed = true;
        return {};
    }
    m_texture->Update(spot->left, spot->top, std::move(padded));

    const float texel = 1.0f / m_side;
    // The spot is measured from the top and texture coordinates from the bottom. With a side of
    // 2048, a bitmap 100 high placed at top 0 has its bottom at 2048 - 0 - 2 - 100 = 1946. The
    // padding stays outside the result.
    const int bottom = m_side - spot->top - kPadding - bitmap.height;
    return {(spot->left + kPadding) * texel, bottom * texel, bitmap.width * texel, bitmap.height * texel};
}

}  // namespace engine
