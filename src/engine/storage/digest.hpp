#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The 20 raw bytes of the digest.
std::string Sha1(std::string_view bytes);

std::string Base64(std::string_view bytes);

}  // namespace engine
