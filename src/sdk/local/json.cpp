/*
 * Converts event values to JSON, and reads and writes JSON objects in the data folder.
 */
#include "sdk/local/json.hpp"

#include <charconv>
#include <tuple>

#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_system.hpp"

namespace sdk {
namespace {

Json AsJson(const EventValue& value) {
    if (!value.Is<float>()) return std::visit([](const auto& held) { return Json(held); }, value.Get());

    // Widening 0.1f directly would write 0.10000000149011612.
    const std::string text = value.Text();
    // Reading the float's shortest text back as a double gives the double nearest to 0.1, which is
    // written as 0.1.
    double widened = 0;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

}  // namespace

Json AsJson(const EventParams& params) {
    Json object = Json::object();
    // A key that is given twice becomes one member, with the last value in the first one's place.
    for (const auto& [key, value] : params) object[key] = AsJson(value);
    return object;
}

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json LoadObject(std::string_view name) {
    // With exceptions turned off, empty or broken text parses to a discarded value. That is no
    // object, so the result is an empty one.
    const Json json = Json::parse(engine::ReadFile(engine::DataFolder::Path(name)).value_or(""), nullptr, false);
    return json.is_object() ? json : Json::object();
}

void SaveObject(std::string_view name, const Json& object) {
    std::ignore = engine::WriteFileAtomically(engine::DataFolder::Path(name), Dump(object) + '\n');
}

}  // namespace sdk
