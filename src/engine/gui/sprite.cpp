#include "engine/gui/sprite.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <filesystem>
#include <unordered_map>

#include "engine/core/files.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/text.hpp"
#include "engine/render/bitmap.hpp"

namespace engine {
namespace {

/// The attributes of the root element, or nothing if this is no SVG.
std::string_view SvgHeader(std::string_view bytes) {
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    const size_t start = first != bytes.npos && bytes[first] == '<' ? bytes.find("<svg") : bytes.npos;
    return start == bytes.npos ? std::string_view() : bytes.substr(start, bytes.find('>', start) - start);
}

/// Empty unless the attribute is nothing but numbers.
std::vector<float> Numbers(std::string_view header, const std::string& attribute) {
    const size_t start = header.find(" " + attribute + "=\"");
    if (start == header.npos) return {};
    header.remove_prefix(start + attribute.size() + 3);
    std::vector<float> numbers;
    for (const std::string_view word : Split(header.substr(0, header.find('"')), " ,", EmptyParts::Drop)) {
        if (std::from_chars(word.begin(), word.end(), numbers.emplace_back()).ptr != word.end()) return {};
    }
    return numbers;
}

/// Drawing an SVG only to learn its size would make opening a window slow.
std::optional<Vec2> Measure(std::string_view bytes) {
    const std::string_view header = SvgHeader(bytes);
    const std::vector<float> width = Numbers(header, "width");
    const std::vector<float> height = Numbers(header, "height");
    const std::vector<float> viewBox = Numbers(header, "viewBox");
    if (width.size() == 1 && height.size() == 1) return Vec2(width[0], height[0]);
    if (viewBox.size() == 4) return Vec2(viewBox[2], viewBox[3]);
    return std::nullopt;
}

std::atomic<uint64_t> nextId = 1;

}  // namespace

Sprite::Sprite(std::string name, std::string bytes, Vec2 size)
    : m_name(std::move(name)), m_bytes(std::move(bytes)), m_size(size), m_id(nextId++) {}

SpritePtr Sprite::Load(std::string_view name) {
    static std::unordered_map<std::string, SpritePtr> loaded;
    const std::optional<std::string> path = Resources::Find(name, {".svg", ".png", ".jpg", ".jpeg"});
    if (!path) return nullptr;
    const auto [entry, isNew] = loaded.try_emplace(*path);
    if (isNew) entry->second = Decode(ReadFile(*path).value_or(""), std::filesystem::path(*path).stem());
    return entry->second;
}

SpritePtr Sprite::Decode(std::string bytes, std::string name) {
    const std::optional<Vec2> size = Measure(bytes);
    if (!size || !(size->x > 0 && size->y > 0) || std::isinf(size->x + size->y)) return nullptr;
    return std::make_shared<Sprite>(std::move(name), std::move(bytes), *size);
}

void Read(FieldSource source, SpritePtr& sprite) {
    sprite = source.node.Text().empty() ? nullptr : Sprite::Load(source.node.text);
    if (!sprite && !source.node.text.empty()) source.node.Fail("there is no picture \"" + source.node.text + "\"");
}

}  // namespace engine
