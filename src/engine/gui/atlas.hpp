#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/gui/skyline.hpp"
#include "engine/gui/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/text/faces.hpp"

namespace engine {

enum class SpriteLook { Full, Grey, Silhouette };

/// Which square cells of a large picture show anything, so that its clear parts need not be drawn. A cell counts as
/// shown when filtering could carry a visible pixel into it.
struct PictureCells {
    /// The width and height of one cell as fractions of the picture's; the last column and row may be narrower.
    Vec2 size{1, 1};
    int columns = 1;
    int rows = 1;

    /// Row by row, from the bottom.
    std::vector<bool> shown;

    bool Shown(int column, int row) const { return shown[row * columns + column]; }

    /// Null for a picture that is too small to be worth cutting up, or that shows something in every cell.
    static std::shared_ptr<const PictureCells> Of(const Bitmap& bitmap);
};

/// The one texture that holds every glyph and picture on screen, each at the size at which it is shown.
class Atlas {
public:
    struct Glyph {
        Rect uv;

        /// In pixels from the pen's position. Empty for a blank.
        Rect area;

        /// It has colours of its own, and is drawn in white rather than in its text's colour.
        bool coloured = false;
    };

    /// Pictures drawn for an atlas that had no room left for them, by sprite, look and scale.
    using LeftOut = std::map<std::tuple<uint64_t, SpriteLook, float>, Bitmap>;

    /// With what a full atlas left out, so that the frame painted again need not draw those anew.
    explicit Atlas(int side, LeftOut leftOut = {});

    const TextureRef& GetTexture() const { return m_texture; }
    int Side() const { return m_side; }

    /// Something did not fit and was left out, so the frame has to be painted again on an emptied or a larger atlas.
    bool Overflowed() const { return m_overflowed; }
    LeftOut TakeLeftOut() { return std::exchange(m_leftOut, {}); }

    /// Forgets every entry but keeps the texture, whose old pixels nothing points at any more. Each entry brings its
    /// own border, so filtering never reaches them either.
    void Empty();

    /// A point at which the texture is white.
    Vec2 WhiteUv() const { return m_whiteUv; }

    const Glyph& Find(const GlyphRequest& request);

    struct Picture {
        float scale = 0;
        Rect uv;
        std::shared_ptr<const PictureCells> cells;
    };

    /// Where the sprite is, at about this many pixels to each of its own.
    const Picture& Find(const Sprite& sprite, float scale, SpriteLook look);

private:
    Rect Add(const Bitmap& bitmap);

    int m_side;
    TextureRef m_texture;
    Skyline m_space;
    bool m_overflowed = false;
    Vec2 m_whiteUv{};
    std::map<GlyphRequest, Glyph> m_glyphs;
    std::map<std::pair<uint64_t, SpriteLook>, std::vector<Picture>> m_pictures;
    LeftOut m_leftOut;
};

Color Greyed(Color color);

}  // namespace engine
