/*
 * Converts data nodes into typed values and writes them into the members that a class has listed.
 * `FieldList::ReadFrom` matches each key of a map to a `Field`, which calls the `Read` overload
 * for its member's type. A mismatch throws through the node, so the message carries its place in
 * the file.
 */
#include "engine/core/fields.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

template <class Number>
void ReadNumber(const DataNode& node, Number& value) {
    const std::string& text = node.Text();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{} && end == text.data() + text.size()) return;
    node.Fail(fmt::format("\"{}\" is not a {}number", text, std::is_integral_v<Number> ? "whole " : ""));
}

template <class Vector>
void ReadVector(const DataNode& node, Vector& value) {
    constexpr int kLength = Vector::length();
    // An empty node counts as a list of no entries and so fails here.
    if (!node.IsScalar() && node.List().size() != kLength) node.Fail(fmt::format("expected {} numbers", kLength));
    // A scalar is read again for each component: 2 becomes (2, 2, 2).
    for (int i = 0; i < kLength; ++i) ReadNumber(node.IsScalar() ? node : node.items[i], value[i]);
}

}  // namespace

const Field* FieldList::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_fields, name, &Field::Name);
    return found == m_fields.end() ? nullptr : &*found;
}

// Fields are set in the order of the data, so those before a failing item keep their new values.
void FieldList::ReadFrom(FieldSource source) const {
    for (const DataNode& item : source.node.Map()) {
        const Field* field = Find(item.key);
        if (!field) item.Fail(fmt::format("unknown field \"{}\"", item.key));
        field->ReadFrom(source.At(item));
    }
}

void Read(FieldSource source, bool& value) {
    const std::string& text = source.node.Text();
    if (text != "true" && text != "false") source.node.Fail("expected true or false");
    value = text == "true";
}

void Read(FieldSource source, uint8_t& value) { ReadNumber(source.node, value); }
void Read(FieldSource source, int& value) { ReadNumber(source.node, value); }
void Read(FieldSource source, int64_t& value) { ReadNumber(source.node, value); }
void Read(FieldSource source, float& value) { ReadNumber(source.node, value); }
void Read(FieldSource source, double& value) { ReadNumber(source.node, value); }
void Read(FieldSource source, std::string& value) { value = source.node.Text(); }
void Read(FieldSource source, DataNode& value) { value = source.node; }
void Read(FieldSource source, Vec2& value) { ReadVector(source.node, value); }
void Read(FieldSource source, Vec3& value) { ReadVector(source.node, value); }
void Read(FieldSource source, Vec4& value) { ReadVector(source.node, value); }

void Read(FieldSource source, Color& value) {
    const DataNode& node = source.node;
    if (!node.IsList()) {
        // Unquoted, a leading # starts a YAML comment and leaves the node empty, which fails here
        // too.
        const auto color = Color::FromHex(node.Text());
        if (!color) node.Fail("expected a colour such as \"#35C8FF\", in quotes");
        value = *color;
    } else if (node.items.size() == 2) {
        // The second entry replaces any alpha in the first: ["#35C8FF80", 1] is opaque.
        value = ReadAs<Color>({node.items[0]}).WithAlpha(ReadAs<float>({node.items[1]}));
    } else {
        const auto channels = ReadAs<Vec4>(source);
        value = {channels.r, channels.g, channels.b, channels.a};
    }
}

}  // namespace engine
