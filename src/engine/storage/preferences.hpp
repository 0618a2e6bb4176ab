#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/signal.hpp"

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;

/// The player's stored state. Reads come from memory, and the writes of a step are stored together at its end.
/// It works without being opened, and then stores nothing. Main thread only.
namespace Preferences {

/// A key that holds another type reads like a missing one.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

std::optional<PreferenceValue> Find(std::string_view key);
void Set(std::string_view key, PreferenceValue value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Sorted.
std::vector<std::string> Keys();

/// Loads the store; what was set earlier is laid over it. A corrupt file is set aside and the store starts empty.
/// Throws `std::runtime_error` if the file can be neither read nor created.
void Open(const std::string& path);

/// Stores all pending writes as one transaction. The frame loop does so, so game code need not.
/// A failure is logged, and the writes stay pending for the next try.
bool Commit();

/// Commits, closes the file and forgets every value. While the commit fails, it says so on the terminal and asks
/// `tryAgain`, with the same words, whether the player has made room and wants another try. Answers whether all the
/// changes were stored: a player who quits must not lose progress without a word.
bool Close(const std::function<bool(const std::string& problem)>& tryAgain = {});

/// Raised by the first failed commit after a good one: until a commit succeeds, what the player does is not kept.
Signal<>& CommitFailed();

}  // namespace Preferences

/// One stored value: `inline const Preference<int> MusicDelayTime{"MusicDelayTime", 0};`
/// `T` is `int`, `float`, `std::string`, or `bool`, which is stored as 1 or 0.
template <class T>
class Preference {
public:
    explicit Preference(std::string key, T fallback = {}) : m_key(std::move(key)), m_fallback(std::move(fallback)) {}

    const std::string& Key() const { return m_key; }
    bool Exists() const { return Preferences::HasKey(m_key); }
    void Delete() const { Preferences::DeleteKey(m_key); }

    T Get() const {
        if constexpr (std::is_same_v<T, bool>) {
            return Preferences::GetInt(m_key, m_fallback) == 1;
        } else if constexpr (std::is_same_v<T, int>) {
            return Preferences::GetInt(m_key, m_fallback);
        } else if constexpr (std::is_same_v<T, float>) {
            return Preferences::GetFloat(m_key, m_fallback);
        } else {
            return Preferences::GetString(m_key, m_fallback);
        }
    }

    void Set(const T& value) const {
        if constexpr (std::is_same_v<T, bool>) {
            Preferences::SetInt(m_key, value ? 1 : 0);
        } else {
            Preferences::Set(m_key, value);
        }
    }

    void Add(const T& amount) const { Set(Get() + amount); }

private:
    std::string m_key;
    T m_fallback;
};

}  // namespace engine
