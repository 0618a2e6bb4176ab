/*
 * Turns reported values into text and adds named values to a list, where Set replaces the value of
 * a key that is already there.
 */
#include "sdk/event_params.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "sdk/local/json.hpp"

namespace sdk {

std::string EventValue::Text() const {
    // Formatting a bool directly would give "true" in lower case, so it is answered before the
    // visit.
    if (Is<bool>()) return std::get<bool>(m_value) ? "True" : "False";
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, m_value);
}

void EventParams::Set(std::string_view key, EventValue value) {
    // Only Set looks for a duplicate; the constructor from a list takes its entries as they are.
    const auto existing = std::ranges::find(m_params, key, &EventParam::key);
    if (existing == m_params.end()) {
        m_params.push_back({std::string(key), std::move(value)});
    } else {
        existing->value = std::move(value);
    }
}

bool EventParams::Contains(std::string_view key) const {
    return std::ranges::find(m_params, key, &EventParam::key) != m_params.end();
}

std::string EventParams::ToJson() const { return Dump(AsJson(*this)); }

}  // namespace sdk
