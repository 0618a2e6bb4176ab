#include "engine/render/bitmap.hpp"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <memory>

#include "engine/core/math.hpp"
#include "engine/render/svg.hpp"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); }

Surface DecodeSurface(std::string_view encoded, int svgWidth, int svgHeight) {
    if (encoded.empty()) return nullptr;
    const std::string svg = Svg::Is(encoded) ? Svg::WithGradientsInPercent(encoded) : "";
    if (!svg.empty()) encoded = svg;
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    Surface surface;
    if (IMG_isPNG(stream) || IMG_isJPG(stream)) {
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

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded, int svgWidth, int svgHeight) {
    const Surface surface = DecodeSurface(encoded, svgWidth, svgHeight);
    if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;

    const size_t rowBytes = size_t{4} * surface->w;
    Bitmap bitmap{surface->w, surface->h, std::vector<uint8_t>(rowBytes * surface->h)};
    const auto* rows = static_cast<const uint8_t*>(surface->pixels);
    for (size_t y = 0; y < static_cast<size_t>(surface->h); ++y) {
        std::memcpy(&bitmap.bytes[y * rowBytes], rows + y * surface->pitch, rowBytes);
    }
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    const uint8_t* pixel = &bytes.at((static_cast<size_t>(y) * width + x) * 4);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

bool Bitmap::SavePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes.data()), width, height, 32,
                                                             4 * width, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
