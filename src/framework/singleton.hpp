#pragma once

#include <memory>

#include "engine/core/fresh_start.hpp"
#include "engine/core/lifetime.hpp"
#include "framework/prelude.hpp"

namespace game {

/// A plain service, made on first use and kept for the process. Work that calls virtuals or comes back to `Instance`
/// belongs in a public `OnInstanceCreated()`, not in the constructor. If that throws, the next use starts over.
template <class T>
class Singleton : public Owner {
public:
    static T& Instance() {
        if (!ms_instance) Create();
        return *ms_instance;
    }

private:
    static void Create() {
        [[maybe_unused]] static const bool kFresh = engine::FreshStart::Add([] { ms_instance.reset(); });
        ms_instance = std::make_unique<T>();
        if constexpr (requires { ms_instance->OnInstanceCreated(); }) {
            try {
                ms_instance->OnInstanceCreated();
            } catch (...) {
                ms_instance.reset();
                throw;
            }
        }
    }

    static inline std::unique_ptr<T> ms_instance;
};

}  // namespace game
