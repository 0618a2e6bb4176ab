/*
 * Works out the user's language and country from an override or the environment. Both public
 * functions go through CurrentLocale, which reads the name afresh on each call, so nothing here
 * has to be refreshed when the override changes.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/core/text.hpp"
#include "engine/device/device.hpp"

namespace engine::Device {
namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"ar", "Arabic"},  {"de", "German"},     {"en", "English"},    {"es", "Spanish"},  {"fr", "French"},
    {"hi", "Hindi"},   {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},
    {"nl", "Dutch"},   {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},  {"th", "Thai"},
    {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"C", "English"},   {"POSIX", "English"},
};

struct Locale {
    std::string language;
    std::string country;
};

std::string LocaleName() {
    if (Override().locale) return *Override().locale;
    // An earlier variable wins, and one that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

/// A locale's name is `language[_COUNTRY][.encoding][@modifier]`.
Locale CurrentLocale() {
    const std::string name = LocaleName();
    // `pt_BR.UTF-8` is cut at the dot and split into `pt` and `BR`. Without a dot or `@` the whole
    // name is kept. The parts are views into `name`, so they are copied into strings before it
    // goes.
    const auto parts = Split(std::string_view(name).substr(0, name.find_first_of(".@")), "_", EmptyParts::Drop);
    if (parts.empty()) return {"C", ""};
    return {std::string(parts[0]), parts.size() > 1 ? std::string(parts[1]) : ""};
}

}  // namespace

std::string CountryCode() {
    const std::string country = CurrentLocale().country;
    const bool valid = country.size() == 2 && std::ranges::all_of(country, [](char c) { return c >= 'A' && c <= 'Z'; });
    return valid ? country : "US";
}

std::string SystemLanguage() {
    const auto [language, country] = CurrentLocale();
    // Chinese is named by its script, which the country decides: `zh_HK` is Traditional, a bare
    // `zh` Simplified.
    if (language == "zh") {
        return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [code, name] : kLanguageNames) {
        if (code == language) return std::string(name);
    }
    return "Unknown";
}

}  // namespace engine::Device
