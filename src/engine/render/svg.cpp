/*
 * Searches the text for tags and attributes directly, without parsing the XML. TagAt and Attribute
 * return views into the text they are given, which Size turns into numbers and InPercent uses to
 * find the place to overwrite.
 */
#include "engine/render/svg.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "engine/core/text.hpp"

namespace engine::Svg {
namespace {

// Leaves out the closing bracket. If there is none, the tag runs to the end of the text.
std::string_view TagAt(std::string_view bytes, size_t start) {
    return start == bytes.npos ? std::string_view() : bytes.substr(start, bytes.find('>', start) - start);
}

std::string_view Attribute(std::string_view tag, std::string_view name) {
    // The leading space keeps `width` from matching inside `stroke-width`.
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t start = tag.find(opening);
    if (start == tag.npos) return {};
    tag.remove_prefix(start + opening.size());
    return tag.substr(0, tag.find('"'));
}

/// Empty unless the text is nothing but numbers.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : Split(text, " ,", EmptyParts::Drop)) {
        // A word must be used up entirely, so `0 0 24 24` gives four numbers but `50%` gives none.
        if (std::from_chars(word.begin(), word.end(), numbers.emplace_back()).ptr != word.end()) return {};
    }
    return numbers;
}

/// A length in pixels, at the 96 pixels an inch that the rasteriser draws at. Nothing for a share of a size that
/// the file does not give (`%`), for a unit that depends on a font, for nothing or less, or for anything but a
/// number and its unit.
std::optional<float> Length(std::string_view text) {
    text = Trim(text);
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Written as a negation so that NaN is refused too.
    if (error != std::errc() || !(number > 0)) return std::nullopt;
    static constexpr std::pair<std::string_view, float> kUnits[] = {
        {"", 1}, {"px", 1}, {"pt", 96.0f / 72}, {"pc", 16}, {"mm", 96 / 25.4f}, {"cm", 96 / 2.54f}, {"in", 96}};
    const std::string_view unit = Trim(std::string_view(end, text.end()));
    for (const auto& [name, pixels] : kUnits) {
        // `12pt` gives 12 * 96 / 72 = 16 pixels.
        if (unit == name) return number * pixels;
    }
    return std::nullopt;
}

std::string InPercent(std::string tag) {
    if (Attribute(tag, "gradientUnits") == "userSpaceOnUse") return tag;
    for (const std::string_view name : {"x1", "y1", "x2", "y2", "cx", "cy", "fx", "fy", "r"}) {
        const std::string_view value = Attribute(tag, name);
        // Turns `0.5` into `50%`. A value already in percent is no plain number and stays, and so
        // does a missing attribute, whose empty view must not reach the pointer arithmetic below.
        if (const std::vector<float> numbers = Numbers(value); numbers.size() == 1) {
            tag.replace(value.data() - tag.data(), value.size(), fmt::format("{}%", numbers[0] * 100));
        }
    }
    return tag;
}

}  // namespace

bool Is(std::string_view bytes) { return Trim(bytes).starts_with('<') && bytes.find("<svg") != bytes.npos; }

std::optional<Vec2> Size(std::string_view bytes) {
    if (!Is(bytes)) return std::nullopt;
    const std::string_view root = TagAt(bytes, bytes.find("<svg"));
    const std::optional<float> width = Length(Attribute(root, "width"));
    const std::optional<float> height = Length(Attribute(root, "height"));
    const std::vector<float> viewBox = Numbers(Attribute(root, "viewBox"));
    if (width && height) return Vec2(*width, *height);
    // Also reached when just one of width and height is usable: a width of `50%` with the view box
    // `0 0 24 24` gives 24 by 24.
    if (viewBox.size() != 4 || !(viewBox[2] > 0) || !(viewBox[3] > 0)) return std::nullopt;
    return Vec2(viewBox[2], viewBox[3]);
}

std::string WithGradientsInPercent(std::string_view bytes) {
    std::string result;
    // npos is the greatest size_t, so the minimum is the nearer gradient, or npos once neither
    // kind is left.
    for (size_t start;
         (start = std::min(bytes.find("<linearGradient"), bytes.find("<radialGradient"))) != bytes.npos;) {
        const std::string_view tag = TagAt(bytes, start);
        result.append(bytes.substr(0, start)).append(InPercent(std::string(tag)));
        // The closing bracket stays in bytes and is copied with the next part.
        bytes.remove_prefix(start + tag.size());
    }
    return result.append(bytes);
}

}  // namespace engine::Svg
