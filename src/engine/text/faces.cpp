/*
 * Finds a font file that has a character, and turns a glyph of such a file into a picture. A
 * lookup tries the wanted typeface, then walks the fallbacks and remembers the answer. Rasterizing
 * sizes the face, thickens and strokes the outline, stretches it for oversampling and copies out
 * the coverage; faces of fixed sizes have their colour bitmap rescaled instead. Both work on one
 * shared list of files, whose numbers stay valid because it only grows.
 */
#include "engine/text/faces.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/math.hpp"

namespace engine {
namespace {

const std::filesystem::path kFontFolder = "/usr/share/fonts/truetype";
constexpr std::string_view kChineseFile = "wqy/wqy-microhei.ttc";

/// The first two are those of `Font`. The emoji come before the symbols, so that a character that both have is drawn
/// in colour, as players know it from their phones. All of Noto's other scripts follow the last.
constexpr std::string_view kPreferredFiles[] = {"comfortaa/Comfortaa-Bold.ttf",
                                                "comfortaa/Comfortaa-Regular.ttf",
                                                "noto/NotoSans-Bold.ttf",
                                                "noto/NotoSansArabic-Bold.ttf",
                                                kChineseFile,
                                                "noto/NotoColorEmoji.ttf",
                                                "noto/NotoSansSymbols-Bold.ttf",
                                                "noto/NotoSansSymbols2-Regular.ttf"};
// Fallbacks start past the two typefaces, which are indexed by the value of `Font`. An answer thus
// holds for either typeface, and one per character is enough to remember.
constexpr int kFirstFallback = 2;

/// Strokes are thickened by this many ems: Comfortaa's bold is slender, and the Chinese font has no bold at all.
constexpr float kBoldEmboldening = 0.024f;
constexpr float kChineseEmboldening = 0.032f;

// FreeType counts in 64ths of a pixel: 1.5 pixels become 96.
FT_Pos Fixed26Dot6(float pixels) { return std::lround(pixels * 64); }

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class Pointer, auto release>
using Held = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<release>>;

/// One file to a script: the bold cut where there is one, and sans rather than serif.
std::vector<std::filesystem::path> NotoFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(kFontFolder / "noto", error)) {
        const std::string name = entry.path().filename();
        // For NotoSansThai-Regular.ttf this is NotoSansThai-Bold.ttf. If that exists, only the
        // bold file itself is taken; otherwise the Regular one is, and other cuts are passed over.
        const std::string bold = name.substr(0, name.rfind('-')) + "-Bold.ttf";
        const bool hasBold = std::filesystem::exists(kFontFolder / "noto" / bold, error);
        if (hasBold ? name == bold : name.ends_with("-Regular.ttf")) files.push_back(entry.path());
    }
    // False sorts before true, so names that start with NotoSans come first, each group by path.
    // The order decides which file wins a character that several have.
    std::ranges::sort(
        files, {}, [](const auto& file) { return std::pair(!file.filename().string().starts_with("NotoSans"), file); });
    return files;
}

class FaceList {
public:
    static FaceList& Instance() {
        static FaceList list;
        return list;
    }

    FT_Library Library() const { return m_library.get(); }
    const std::filesystem::path& File(int face) const { return m_entries.at(face).file; }

    /// Null if the file is missing or broken.
    FT_Face Open(int face) {
        Entry& entry = m_entries.at(face);
        FT_Face opened = nullptr;
        // A file gets one attempt. After a failure the face stays null, and later calls return
        // that without trying the disk again.
        if (!std::exchange(entry.tried, true) && FT_New_Face(Library(), entry.file.c_str(), 0, &opened) == 0) {
            entry.face.reset(opened);
        }
        return entry.face.get();
    }

    std::optional<int> Fallback(char32_t character) {
        // The entry is made before the search and stays empty if nothing is found, so a character
        // that no file has is searched for only once too.
        const auto [known, isNew] = m_fallbacks.try_emplace(character);
        for (int face = kFirstFallback; isNew && !known->second && Reaches(face); ++face) {
            if (Faces::Has(face, character)) known->second = face;
        }
        return known->second;
    }

private:
    struct Entry {
        std::filesystem::path file;
        bool tried = false;
        Held<FT_Face, FT_Done_Face> face;
    };

    FaceList() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("The font library cannot start");
        m_library.reset(library);
        for (const std::string_view file : kPreferredFiles) m_entries.push_back({kFontFolder / file});
    }

    /// The font folder is only listed for a character that the preferred files lack.
    bool Reaches(int face) {
        // Happens once, when a search gets past the last preferred file. Growing the list may move
        // its entries, so keep no reference to one across this call; the opened faces themselves
        // stay put.
        if (face == std::ssize(m_entries) && !std::exchange(m_listedAll, true)) {
            for (const auto& file : NotoFiles()) m_entries.push_back({file});
        }
        return face < std::ssize(m_entries);
    }

    // Declared before the entries so that it is destroyed after them: closing the library frees
    // its faces as well, and releasing one after that would touch freed memory.
    Held<FT_Library, FT_Done_FreeType> m_library;
    std::vector<Entry> m_entries;
    std::unordered_map<char32_t, std::optional<int>> m_fallbacks;
    bool m_listedAll = false;
};

float Emboldening(int face) {
    if (face == Faces::Primary(Font::Bold)) return kBoldEmboldening;
    return FaceList::Instance().File(face) == kFontFolder / kChineseFile ? kChineseEmboldening : 0;
}

using Glyph = Held<FT_Glyph, FT_Done_Glyph>;

// The stroker makes a new glyph from the outer border, and the one passed in is freed on return.
// If FreeType fails, the glyph comes back unfattened.
Glyph Spread(Glyph glyph, float pixels) {
    FT_Stroker created = nullptr;
    if (FT_Stroker_New(FaceList::Instance().Library(), &created) != 0) return glyph;
    const Held<FT_Stroker, FT_Stroker_Done> stroker(created);
    FT_Stroker_Set(created, Fixed26Dot6(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph border = glyph.get();
    return FT_Glyph_StrokeBorder(&border, created, false, false) == 0 ? Glyph(border) : std::move(glyph);
}

/// The weights by which the source's pixels make each of `to` pixels that span the same length. Each reaches over at
/// least one source pixel, so that enlarging interpolates and reducing averages.
std::vector<std::vector<std::pair<int, float>>> ResamplingWeights(int from, int to) {
    const float step = static_cast<float>(from) / static_cast<float>(to);
    const float reach = std::max(step, 1.0f);
    std::vector<std::vector<std::pair<int, float>>> weights(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        // From 4 pixels to 2, step and reach are 2: the first target spans 0 to 2 and takes half
        // each of sources 0 and 1. From 2 to 4, the step is 0.5 but the reach 1: the second target
        // spans 0.25 to 1.25 and takes 0.75 of source 0 and 0.25 of source 1.
        const float centre = (static_cast<float>(i) + 0.5f) * step;
        const float low = centre - reach / 2;
        const float high = centre + reach / 2;
        float total = 0;
        for (int source = std::max(0, static_cast<int>(std::floor(low))); source < from && source < high; ++source) {
            const float overlap = std::min(high, source + 1.0f) - std::max(low, static_cast<float>(source));
            if (overlap <= 0) continue;
            weights[i].emplace_back(source, overlap);
            total += overlap;
        }
        // At the edges part of the reach lies outside the source. Dividing by what was really
        // covered keeps the border from fading.
        for (auto& weight : weights[i]) weight.second /= total;
    }
    return weights;
}

/// A colour bitmap of blue, green, red and premultiplied alpha, brought to a size and made straight red, green, blue
/// and alpha.
GlyphImage ResampleColour(const FT_Bitmap& source, float scaleX, float scaleY) {
    const int width = std::max(1, static_cast<int>(std::lround(source.width * scaleX)));
    const int height = std::max(1, static_cast<int>(std::lround(source.rows * scaleY)));
    const auto across = ResamplingWeights(static_cast<int>(source.width), width);
    const auto down = ResamplingWeights(static_cast<int>(source.rows), height);

    // Across first, still premultiplied, so that clear pixels lend no colour.
    std::vector<Vec4> rows(static_cast<size_t>(width) * source.rows);
    for (unsigned y = 0; y < source.rows; ++y) {
        const uint8_t* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
        for (int x = 0; x < width; ++x) {
            Vec4 sum{};
            for (const auto& [from, weight] : across[x]) {
                const uint8_t* pixel = row + 4 * from;
                sum += Vec4(pixel[2], pixel[1], pixel[0], pixel[3]) * weight;
            }
            rows[y * width + x] = sum;
        }
    }
    GlyphImage image{width, height};
    image.coverage.resize(static_cast<size_t>(width) * height);
    image.pixels.resize(image.coverage.size() * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Vec4 sum{};
            for (const auto& [from, weight] : down[y]) sum += rows[from * width + x] * weight;
            const size_t at = static_cast<size_t>(y) * width + x;
            const float alpha = std::clamp(sum.w, 0.0f, 255.0f);
            // A premultiplied 64 with alpha 128 becomes 127.5 and is stored as 128. Alpha 0 cannot
            // be divided by and gives black.
            const float unpremultiply = alpha > 0 ? 255 / alpha : 0;
            for (int i = 0; i < 3; ++i) {
                image.pixels[4 * at + i] =
                    static_cast<uint8_t>(std::clamp(sum[i] * unpremultiply, 0.0f, 255.0f) + 0.5f);
            }
            image.pixels[4 * at + 3] = image.coverage[at] = static_cast<uint8_t>(alpha + 0.5f);
        }
    }
    return image;
}

/// A glyph of a font that holds pictures rather than outlines, scaled from its one size to the one asked for.
GlyphImage RenderPicture(FT_Face face, const GlyphRequest& request) {
    if (FT_Load_Glyph(face, request.index, FT_LOAD_COLOR) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP || slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    if (slot->bitmap.width == 0 || slot->bitmap.rows == 0) return {};
    // Relies on `Sized` having selected the fixed size that the metrics describe. If that is 100
    // and 50 is asked for, the scale is 0.5; an oversampling of 2 then doubles the columns but not
    // the rows.
    const float scale = request.emPixels / static_cast<float>(face->size->metrics.y_ppem);
    GlyphImage image = ResampleColour(slot->bitmap, scale * request.oversampling, scale);
    image.left = static_cast<int>(std::lround(slot->bitmap_left * scale * request.oversampling));
    image.top = static_cast<int>(std::lround(slot->bitmap_top * scale));
    return image;
}

GlyphImage Render(FT_Glyph outline) {
    FT_Glyph rendered = outline;
    if (FT_Glyph_To_Bitmap(&rendered, FT_RENDER_MODE_NORMAL, nullptr, false) != 0) return {};
    const Glyph held(rendered);
    const auto& source = *reinterpret_cast<FT_BitmapGlyph>(rendered);
    GlyphImage image{static_cast<int>(source.bitmap.width), static_cast<int>(source.bitmap.rows), source.left,
                     source.top};
    for (int y = 0; y < image.height; ++y) {
        // Copied row by row because the pitch may exceed the width, while the coverage has no
        // padding.
        const uint8_t* row = source.bitmap.buffer + y * source.bitmap.pitch;
        image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
    return image;
}

}  // namespace

int Faces::Primary(Font font) { return static_cast<int>(font); }

bool Faces::Has(int face, char32_t character) {
    const FT_Face opened = FaceList::Instance().Open(face);
    // Index 0 stands for a missing glyph. A file that cannot be opened counts as lacking
    // everything, so a search moves on.
    return opened && FT_Get_Char_Index(opened, character) != 0;
}

std::optional<int> Faces::Find(char32_t character, Font font) {
    return Has(Primary(font), character) ? Primary(font) : FaceList::Instance().Fallback(character);
}

// The face is shared and keeps this size only until the next call for the same number, so call
// this right before using it.
FT_Face Faces::Sized(int face, float emPixels) {
    const FT_Face opened = FaceList::Instance().Open(face);
    if (!opened) throw std::runtime_error("Cannot open the font " + FaceList::Instance().File(face).string());
    if (FT_IS_SCALABLE(opened)) {
        FT_Set_Char_Size(opened, 0, Fixed26Dot6(emPixels), 0, 0);
    } else if (opened->num_fixed_sizes > 0) {
        FT_Select_Size(opened, 0);
    }
    return opened;
}

GlyphImage Faces::Rasterize(const GlyphRequest& request) {
    const FT_Face face = Sized(request.face, request.emPixels);
    if (!FT_IS_SCALABLE(face)) return RenderPicture(face, request);
    if (FT_Load_Glyph(face, request.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    const FT_Pos thickening = Fixed26Dot6(request.emPixels * Emboldening(request.face));
    FT_Outline_Embolden(&face->glyph->outline, thickening);
    // Emboldening grows the outline to the right, so half is taken back to keep the letter centred
    // in its advance. Bold at 64 pixels gains 64 * 0.024 = 1.536 pixels, or 98 units, and moves
    // left by 49.
    FT_Outline_Translate(&face->glyph->outline, -thickening / 2, 0);

    FT_Glyph loaded = nullptr;
    // A space has no points and gives an empty image. Other outlines are copied out of the face's
    // slot, which the next load overwrites.
    if (face->glyph->outline.n_points == 0 || FT_Get_Glyph(face->glyph, &loaded) != 0) return {};
    Glyph glyph(loaded);
    if (request.spread > 0) glyph = Spread(std::move(glyph), request.spread);
    constexpr FT_Fixed kOne = 0x10000;
    // Stretched last, so that the spread is still round and in real pixels: 2 pixels at an
    // oversampling of 3 cover 6 columns.
    FT_Matrix widen{kOne * request.oversampling, 0, 0, kOne};
    FT_Glyph_Transform(glyph.get(), &widen, nullptr);
    return Render(glyph.get());
}

bool IsInvisible(char32_t c) {
    // The gap between 0x200F and 0x2028 is deliberate: dashes, curly quotes and the ellipsis lie
    // there and need glyphs.
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x61C || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

}  // namespace engine
