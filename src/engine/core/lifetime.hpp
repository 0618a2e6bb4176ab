#pragma once

#include <memory>

#include "engine/core/immortal.hpp"

namespace engine {

/// Tells whether an `Owner` is still there. A default one has already ended.
class Lifetime {
public:
    Lifetime() = default;

    bool Alive() const { return m_alive && *m_alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> alive) : m_alive(std::move(alive)) {}

    std::shared_ptr<const bool> m_alive;
};

/// Something that listeners, delays, tweens and handles can belong to. They all end when it does.
/// Derive from it, or keep one as a member to give a group of them a shorter life.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { EndLife(); }

    Lifetime Life() const { return Lifetime(m_alive); }
    bool Alive() const { return *m_alive; }

    /// Ends all that belongs to this owner, and all that is given to it later.
    void EndLife() { *m_alive = false; }

    /// Ends all that belongs to this owner so far, and starts afresh.
    void RenewLife() {
        EndLife();
        m_alive = std::make_shared<bool>(true);
    }

    /// The owner of what should last as long as the game in this process. A fresh start of the game in the same
    /// process ends all of it.
    static const Owner& Process() { return ProcessOwner(); }
    static void RenewProcess() { ProcessOwner().RenewLife(); }

    /// The owner of what belongs to the program itself, such as what static initialisers register. It never ends.
    static const Owner& Program() { return Immortal<Owner>(); }

private:
    static Owner& ProcessOwner() {
        static Owner process;
        return process;
    }

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace engine
