#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/storage/preferences.hpp"

struct sqlite3;

namespace engine {

/// The SQLite table behind `Preferences`. What fails throws `std::runtime_error`.
class PreferenceFile {
public:
    using Values = std::map<std::string, PreferenceValue, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// The file is damaged, or is not ours.
    struct Corrupt : std::runtime_error {
        using runtime_error::runtime_error;
    };

    explicit PreferenceFile(const std::string& path);

    Values ReadAll();

    /// Makes the file agree with `values` on these keys, all of them or none.
    void Write(const Values& values, const Keys& changed);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

}  // namespace engine
