#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/core/lifetime.hpp"

namespace engine {

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

/// A weak pointer to an `Owner` that reads empty once its target is destroyed. Store these, pass plain references.
/// Going through an empty one throws, so the mistake is an engine fault rather than a crash.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_target(target), m_life(target ? target->Life() : Lifetime{}) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return m_life.Alive() ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!m_life.Alive()) ThrowEmptyHandle(typeid(Handle));
        return *m_target;
    }

private:
    T* m_target = nullptr;
    Lifetime m_life;
};

}  // namespace engine
