#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.hpp"
#include "engine/core/log.hpp"

namespace engine {

/// A list of listeners, called in the order in which they connected. Each ends with its owner.
/// A listener may do anything to the list, even destroy it: one that is removed during a call is skipped, and one that
/// is added waits for the next call.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    void Connect(const Owner& owner, Listener listener) {
        std::erase_if(m_slots, [](const auto& slot) { return !slot->life.Alive(); });
        m_slots.push_back(std::make_shared<Slot>(Slot{owner.Life(), std::move(listener)}));
    }

    /// Removes every listener of this owner.
    void Disconnect(const Owner& owner) {
        for (const auto& slot : m_slots) {
            if (slot->life == owner.Life()) slot->life = {};
        }
    }

    void Clear() {
        for (const auto& slot : m_slots) slot->life = {};
        m_slots.clear();
    }

    bool Empty() const {
        for (const auto& slot : m_slots) {
            if (slot->life.Alive()) return false;
        }
        return true;
    }

    void operator()(Args... args) const {
        const auto slots = m_slots;
        for (const auto& slot : slots) {
            if (slot->life.Alive()) Guarded([&] { slot->listener(args...); });
        }
    }

private:
    struct Slot {
        Lifetime life;
        Listener listener;
    };

    std::vector<std::shared_ptr<Slot>> m_slots;
};

}  // namespace engine
