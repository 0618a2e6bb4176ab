#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/enum_names.hpp"

namespace sdk {

/// A value that is reported. It keeps its type, because the back ends treat each type differently.
class EventValue {
public:
    using Variant = std::variant<int32_t, int64_t, float, double, bool, std::string>;

    EventValue(int32_t value) : m_value(value) {}
    EventValue(int64_t value) : m_value(value) {}
    EventValue(float value) : m_value(value) {}
    EventValue(double value) : m_value(value) {}
    EventValue(bool value) : m_value(value) {}
    EventValue(std::string text) : m_value(std::move(text)) {}
    EventValue(std::string_view text) : m_value(std::string(text)) {}
    EventValue(const char* text) : m_value(std::string(text)) {}

    /// An enumeration is sent by its member's name.
    template <engine::NamedEnum Enum>
    EventValue(Enum member) : EventValue(engine::EnumName(member)) {}

    const Variant& Get() const { return m_value; }

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(m_value);
    }

    /// Numbers in their shortest form, booleans as "True" and "False".
    std::string Text() const;

private:
    Variant m_value;
};

struct EventParam {
    std::string key;
    EventValue value;
};

/// Named values in the order in which they were given: `{{"song_id", 12}, {"page", "ready"}}`.
class EventParams {
public:
    EventParams() = default;
    EventParams(std::initializer_list<EventParam> params) : m_params(params) {}

    /// A key that is already there keeps its place.
    void Set(std::string_view key, EventValue value);
    bool Contains(std::string_view key) const;

    auto begin() const { return m_params.begin(); }
    auto end() const { return m_params.end(); }

    std::string ToJson() const;

private:
    std::vector<EventParam> m_params;
};

}  // namespace sdk
