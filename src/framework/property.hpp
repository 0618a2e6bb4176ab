#pragma once

#include "framework/prelude.hpp"

namespace game {

/// Used like a `Preference`, for a stored value whose reading or writing has a rule of its own.
template <class T>
struct Property {
    void Add(const T& amount) const { Set(Get() + amount); }

    T (*Get)();
    void (*Set)(const T&);
};

template <class T>
struct ReadOnlyProperty {
    T (*Get)();
};

}  // namespace game
