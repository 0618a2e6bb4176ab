#pragma once

#include <memory>

#include "engine/core/lifetime.hpp"

namespace sdk {

/// Base of the interface to an outside service. `Interface::Get()` is the local implementation, which
/// `Interface::CreateLocal()` makes on first use, unless another was installed before.
/// No service ever calls back inside the call that asked it for something.
template <class Interface>
class Service : public engine::Owner {
public:
    virtual ~Service() = default;

    static Interface& Get() {
        if (!s_current) s_current = Interface::CreateLocal();
        return *s_current;
    }

    static void Install(std::unique_ptr<Interface> implementation) { s_current = std::move(implementation); }

private:
    static inline std::unique_ptr<Interface> s_current;
};

}  // namespace sdk
