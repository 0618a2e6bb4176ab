/*
 * Passes each record to the listeners of `Recorded`, then appends it as a line of JSON where a
 * path was given. The file is opened anew for every record.
 */
#include "playtest/trace.hpp"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/time.hpp"

namespace playtest {
namespace {

nlohmann::ordered_json ToJson(bool value) { return value; }
nlohmann::ordered_json ToJson(const std::string& value) { return value; }

nlohmann::ordered_json ToJson(double value) {
    const double rounded = std::round(value * 1000) / 1000;
    // Whole results lose their fraction: 2.0004 is written as 2, and 1.2346 as 1.235.
    return rounded == std::floor(rounded) ? nlohmann::ordered_json(std::llround(rounded))
                                          : nlohmann::ordered_json(rounded);
}

}  // namespace

void Trace::Record(const std::string& event, const Values& values) {
    Recorded(event, values);
    if (m_path.empty()) return;

    nlohmann::ordered_json line{{"event", event}};
    for (const auto& [name, value] : values)
        line[name] = std::visit([](const auto& plain) { return ToJson(plain); }, value);
    // Set last, so it replaces a value that is itself named "time".
    line["time"] = ToJson(engine::Time::Now());
    if (!(std::ofstream(m_path, std::ios::app) << line << std::endl))
        throw std::runtime_error("cannot write " + m_path);
}

}  // namespace playtest
