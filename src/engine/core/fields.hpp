#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/data_node.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/math.hpp"

namespace engine {

class SceneObject;

/// A value in a data file, and the object whose component is being read, from which references are looked up.
/// A type becomes a field type by an overload of `Read(FieldSource, Type&)` in its own namespace. It throws
/// `DataError` through `node.Fail`.
struct FieldSource {
    const DataNode& node;
    SceneObject* object = nullptr;

    FieldSource At(const DataNode& inner) const { return {inner, object}; }
};

/// One member of one object, whatever its type.
class Field {
public:
    template <class T>
    Field(std::string_view name, T& member)
        : m_name(name),
          m_member(&member),
          m_type(&typeid(T)),
          m_read([](FieldSource source, void* address) { Read(source, *static_cast<T*>(address)); }) {}

    std::string_view Name() const { return m_name; }
    void ReadFrom(FieldSource source) const { m_read(source, m_member); }

    /// The member, if it is of this type.
    template <class T>
    T* As() const {
        return *m_type == typeid(T) ? static_cast<T*>(m_member) : nullptr;
    }

private:
    std::string_view m_name;
    void* m_member;
    const std::type_info* m_type;
    void (*m_read)(FieldSource, void*);
};

/// What data may set in a class. The class lists it once, for templates and table rows alike:
///
///     void Fields(FieldList& fields) { fields("Length", Length)("EndBox", EndBox); }
class FieldList {
public:
    template <class T>
    FieldList& operator()(std::string_view name, T& member) {
        m_fields.emplace_back(name, member);
        return *this;
    }

    const std::vector<Field>& All() const { return m_fields; }
    const Field* Find(std::string_view name) const;
    void Clear() { m_fields.clear(); }

    /// Sets the fields that a map names. A name that is not listed fails.
    void ReadFrom(FieldSource source) const;

private:
    std::vector<Field> m_fields;
};

template <class T>
concept HasFields = requires(T& value, FieldList& fields) {
    value.Fields(fields);
};

void Read(FieldSource source, bool& value);
void Read(FieldSource source, uint8_t& value);
void Read(FieldSource source, int& value);
void Read(FieldSource source, int64_t& value);
void Read(FieldSource source, float& value);
void Read(FieldSource source, double& value);
void Read(FieldSource source, std::string& value);
void Read(FieldSource source, DataNode& value);

/// `[x, y, ...]`, or one number for all.
void Read(FieldSource source, Vec2& value);
void Read(FieldSource source, Vec3& value);
void Read(FieldSource source, Vec4& value);

/// `"#RRGGBB"`, `"#RRGGBBAA"`, `[colour, alpha]` or `[r, g, b, a]`.
void Read(FieldSource source, Color& value);

template <NamedEnum Enum>
void Read(FieldSource source, Enum& value) {
    const auto member = ParseEnum<Enum>(source.node.Text());
    if (!member) source.node.Fail("\"" + source.node.text + "\" is not one of the choices");
    value = *member;
}

template <HasFields T>
void Read(FieldSource source, T& value) {
    FieldList fields;
    value.Fields(fields);
    fields.ReadFrom(source);
}

template <class T>
void Read(FieldSource source, std::optional<T>& value) {
    if (source.node.IsEmpty()) return value.reset();
    // Not emplace(): clang 14 finds no default constructor for a nested aggregate.
    value = T{};
    Read(source, *value);
}

template <class T>
void Read(FieldSource source, std::vector<T>& values) {
    values.clear();
    for (const DataNode& item : source.node.List()) Read(source.At(item), values.emplace_back());
}

/// A map, in the order written.
template <class T>
using NamedValues = std::vector<std::pair<std::string, T>>;

template <class T>
void Read(FieldSource source, NamedValues<T>& values) {
    values.clear();
    for (const DataNode& item : source.node.Map()) Read(source.At(item), values.emplace_back(item.key, T{}).second);
}

template <class T>
T ReadAs(FieldSource source) {
    T value{};
    Read(source, value);
    return value;
}

}  // namespace engine
