#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "sdk/event_params.hpp"

namespace sdk {

/// Its members stay in the order written. This header is slow to compile: keep it to the local services' sources.
using Json = nlohmann::ordered_json;

Json AsJson(const EventParams& params);

/// On one line. Bytes that are no UTF-8, as in the name of an imported song, are replaced.
std::string Dump(const Json& json);

/// A file of the data folder. One that is missing or holds no object reads as an empty object.
Json LoadObject(std::string_view name);
void SaveObject(std::string_view name, const Json& object);

}  // namespace sdk
