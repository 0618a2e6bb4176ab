#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/signal.hpp"

namespace playtest {

/// What happened in the game, one JSON object to a line.
class Trace {
public:
    /// With an empty path the lines are only announced.
    explicit Trace(std::string path) : m_path(std::move(path)) {}

    using Value = std::variant<bool, double, std::string>;
    using Values = std::vector<std::pair<std::string, Value>>;

    /// Adds the game's time.
    void Record(const std::string& event, const Values& values);

    /// Whether a file or a listener takes the records: watching the game for them is work.
    bool Wanted() const { return !m_path.empty() || !Recorded.Empty(); }

    engine::Signal<const std::string&, const Values&> Recorded;

private:
    std::string m_path;
};

}  // namespace playtest
