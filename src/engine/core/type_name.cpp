/*
 * Demangles a type's name and rewrites it in dotted form.
 */
#include "engine/core/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/text.hpp"

namespace engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> spelt(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    // This goes first, because its own "::" would otherwise pass for a namespace.
    std::string name = ReplaceAll(spelt ? spelt.get() : type.name(), "(anonymous namespace)::", "");
    // A "::" after the first '<' belongs to a template argument and doesn't count.
    if (const size_t scope = name.find("::"); scope < name.find('<')) name.erase(0, scope + 2);
    return ReplaceAll(name, "::", ".");
}

}  // namespace engine
