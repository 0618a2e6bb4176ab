#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A class's name as data and logs spell it: without the outermost namespace, and with dots between the others.
/// `game::QV::Player` is "QV.Player".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine
