/*
 * Reads a picture's size from its encoded header, decodes pictures into tightly packed RGBA bytes
 * through SDL_image, and saves such bytes as PNG. Decoding settles the size first, from the header
 * or, for an SVG, from the caller, and checks it against the bounds before SDL makes any pixels.
 * The decoded surface is then converted to one byte order and copied out row by row.
 */
#include "engine/render/bitmap.hpp"

#include <SDL_image.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/math.hpp"
#include "engine/render/svg.hpp"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// A PNG opens with its signature, then the header chunk: its length, its type, then width and height.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t kPngWidthAt = 16;

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

std::optional<Vec2> PngSize(std::string_view bytes) {
    // The signature takes 8 bytes, the chunk's length 4 and its type 4, so the type is at 12, the
    // width at 16 and the height at 20: 24 bytes must be there.
    if (bytes.size() < kPngWidthAt + 8 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return Vec2(BigEndian(bytes, kPngWidthAt, 4), BigEndian(bytes, kPngWidthAt + 4, 4));
}

/// A JPEG is a run of segments, each a marker and, but for a few, a length; the size is in the frame header, which
/// comes before the picture's data.
std::optional<Vec2> JpegSize(std::string_view bytes) {
    // Steps over the two bytes of the start marker, which the caller has matched.
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<uint8_t>(bytes[at]) != 0xFF) return std::nullopt;
        const uint8_t marker = static_cast<uint8_t>(bytes[at + 1]);
        // Fill bytes of 0xFF may stand before a marker, so this moves on by one byte and looks
        // again.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const bool standalone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
        if (standalone) {
            at += 2;
            continue;
        }
        const size_t length = BigEndian(bytes, at + 2, 2);
        // The three codes left out lie among the frame headers but mean something else: 0xC4 and
        // 0xCC define coding tables, and 0xC8 is reserved.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // From the marker on come 2 bytes of marker, 2 of length, 1 of precision, 2 of height
            // and 2 of width, 9 in all. Height comes before width.
            if (at + 9 > bytes.size()) return std::nullopt;
            return Vec2(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        // The scan's data begins at 0xDA, too late for a frame header. A length counts its own two
        // bytes, so one below 2 is broken.
        if (marker == 0xDA || length < 2) return std::nullopt;
        // The length leaves out the marker: a length of 16 moves on by 18.
        at += 2 + length;
    }
    return std::nullopt;
}

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); }

Surface DecodeSurface(std::string_view encoded, int svgWidth, int svgHeight) {
    if (encoded.empty()) return nullptr;
    // The stream reads straight from these bytes without copying them, so the rewritten text has
    // to live until the stream is closed.
    const std::string svg = Svg::Is(encoded) ? Svg::WithGradientsInPercent(encoded) : "";
    if (!svg.empty()) encoded = svg;
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    Surface surface;
    if (IMG_isPNG(stream) || IMG_isJPG(stream)) {
        // SDL_FALSE leaves the stream open, so that it is closed just once, below, whichever
        // branch ran.
        surface.reset(IMG_Load_RW(stream, SDL_FALSE));
    } else if (IMG_isSVG(stream)) {
        surface.reset(IMG_LoadSizedSVG_RW(stream, svgWidth, svgHeight));
    }
    SDL_RWclose(stream);
    return Surface(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Color color) {
    const std::array pixel{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    Bitmap bitmap{width, height, std::vector<uint8_t>(size_t{4} * width * height)};
    for (size_t i = 0; i < bitmap.bytes.size(); ++i) bitmap.bytes[i] = pixel[i % 4];
    return bitmap;
}

std::optional<Vec2> Bitmap::SizeOf(std::string_view encoded) {
    if (encoded.starts_with(kPngSignature)) return PngSize(encoded);
    if (encoded.starts_with("\xFF\xD8")) return JpegSize(encoded);
    return Svg::Size(encoded);
}

bool Bitmap::WithinBounds(Vec2 size) {
    const double width = size.x, height = size.y;
    // Both limits count: 8192 × 2048 is exactly the most pixels and passes, while 8192 × 8192
    // fails by its area.
    return width <= kLongestSide && height <= kLongestSide && width * height <= kMostPixels;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded, int svgWidth, int svgHeight) {
    const bool drawnToSize = svgWidth > 0 && svgHeight > 0 && Svg::Is(encoded);
    const std::optional<Vec2> size = drawnToSize ? Vec2(svgWidth, svgHeight) : SizeOf(encoded);
    if (!size || !WithinBounds(*size)) return std::nullopt;
    // An SVG is drawn to the size just read, so the rasteriser never makes one larger than was checked, however the
    // file words its size.
    const int width = static_cast<int>(std::ceil(size->x)), height = static_cast<int>(std::ceil(size->y));
    const Surface surface = DecodeSurface(encoded, width, height);
    if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;

    const size_t rowBytes = size_t{4} * surface->w;
    Bitmap bitmap{surface->w, surface->h, std::vector<uint8_t>(rowBytes * surface->h)};
    const auto* rows = static_cast<const uint8_t*>(surface->pixels);
    for (size_t y = 0; y < static_cast<size_t>(surface->h); ++y) {
        // A surface's rows may be padded, so the source advances by its pitch and the copy by the
        // bare row.
        std::memcpy(&bitmap.bytes[y * rowBytes], rows + y * surface->pitch, rowBytes);
    }
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    const uint8_t* pixel = &bytes.at((static_cast<size_t>(y) * width + x) * 4);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

bool Bitmap::SavePng(const std::string& path) const {
    // The surface borrows the pixels and does not free them; the cast is there because SDL takes a
    // pointer that is not const.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes.data()), width, height, 32,
                                                             4 * width, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
