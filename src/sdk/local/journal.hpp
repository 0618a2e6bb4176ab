#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/settings.hpp"
#include "sdk/local/json.hpp"

namespace sdk {

inline const engine::Setting<int> JournalKilobytes{"analytics_kilobytes", 1024};

/// What a local service has been told: a file of the data folder with one JSON object to a line.
/// When it outgrows its limit, the older half goes.
class Journal {
public:
    static constexpr std::string_view kFolder = "analytics";

    explicit Journal(std::string_view name);

    /// The line begins with the time, the `type` and, unless it is empty, the `name`.
    void Write(std::string_view type, std::string_view name, const Json& members = Json::object()) const;

private:
    std::string m_name;
};

}  // namespace sdk
