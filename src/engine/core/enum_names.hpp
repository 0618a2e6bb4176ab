#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

template <class Enum>
struct EnumEntry {
    Enum value;
    std::string_view name;
};

/// An enumeration whose members are listed with `ENUM_NAMES`.
template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    EnumEntries(value);
};

/// Empty for a value that is no member.
template <NamedEnum Enum>
std::string_view EnumName(Enum value) {
    for (const auto& entry : EnumEntries(value)) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries(Enum{})) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine

/// Lists an enumeration's members, beside it in its namespace: `ENUM_NAMES(Axis, X, Y, Z)`. Up to 64 of them.
#define ENUM_NAMES(Enum, ...)                                                                             \
    [[maybe_unused]] inline std::span<const ::engine::EnumEntry<Enum>> EnumEntries(Enum) {                \
        static constexpr ::engine::EnumEntry<Enum> kEntries[] = {                                         \
            ENUM_NAMES_SCAN16(ENUM_NAMES_SCAN16(ENUM_NAMES_SCAN16(ENUM_NAMES_EACH(Enum, __VA_ARGS__))))}; \
        return kEntries;                                                                                  \
    }

// The preprocessor cannot recurse, but every further scan of the text unrolls one more member.
#define ENUM_NAMES_EACH(Enum, member, ...) \
    {Enum::member, #member}, __VA_OPT__(ENUM_NAMES_AGAIN ENUM_NAMES_CALL(Enum, __VA_ARGS__))
#define ENUM_NAMES_AGAIN() ENUM_NAMES_EACH
#define ENUM_NAMES_CALL ()
#define ENUM_NAMES_SCAN16(...) ENUM_NAMES_SCAN4(ENUM_NAMES_SCAN4(ENUM_NAMES_SCAN4(ENUM_NAMES_SCAN4(__VA_ARGS__))))
#define ENUM_NAMES_SCAN4(...) ENUM_NAMES_SCAN(ENUM_NAMES_SCAN(ENUM_NAMES_SCAN(ENUM_NAMES_SCAN(__VA_ARGS__))))
#define ENUM_NAMES_SCAN(...) __VA_ARGS__
