#pragma once

#include <memory>

#include "engine/core/fresh_start.hpp"
#include "engine/core/immortal.hpp"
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
        if (!Current()) Current() = Interface::CreateLocal();
        return *Current();
    }

    static void Install(std::unique_ptr<Interface> implementation) { Current() = std::move(implementation); }

private:
    static std::unique_ptr<Interface>& Current() {
        [[maybe_unused]] static const bool kFresh = engine::FreshStart::Add([] { Current().reset(); });
        return engine::Immortal<std::unique_ptr<Interface>>();
    }
};

}  // namespace sdk
