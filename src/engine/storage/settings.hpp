#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/fields.hpp"
#include "engine/core/fresh_start.hpp"

namespace engine {

/// What whoever runs the game may configure. These throw `std::runtime_error`, with one line for the user, on an
/// unknown key or a value of the wrong type.
namespace Settings {

/// `$XDG_CONFIG_HOME/tempotide/settings.yaml`.
std::string DefaultFile();

/// Applies a YAML map of keys to values. A missing file is no error.
void LoadFile(const std::string& path);

/// Applies "KEY=VALUE".
void Assign(std::string_view assignment);
void Set(std::string_view key, std::string_view value);

/// For `Setting`.
void Declare(std::string_view key, std::function<void(const DataNode&)> read);

}  // namespace Settings

/// One setting and its default, at namespace scope: `inline const Setting<bool> DeveloperKeys{"developer_keys",
/// false};` `T` is any field type. List it in docs/settings.md.
template <class T>
class Setting {
public:
    Setting(std::string_view key, T fallback) : m_value(std::move(fallback)) {
        Settings::Declare(key, [this](const DataNode& node) { m_value = ReadAs<T>({node}); });
        FreshStart::Keep(m_value);
    }
    Setting(const Setting&) = delete;

    const T& Get() const { return m_value; }
    void Set(T value) const { m_value = std::move(value); }

private:
    mutable T m_value;
};

}  // namespace engine
