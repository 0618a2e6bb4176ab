/*
 * Builds and throws the error for an empty handle, naming the handle's type.
 */
#include "engine/core/handle.hpp"

#include <stdexcept>

#include "engine/core/type_name.hpp"

namespace engine {

void ThrowEmptyHandle(const std::type_info& handleType) {
    throw std::logic_error("used an empty " + TypeName(handleType));
}

}  // namespace engine
