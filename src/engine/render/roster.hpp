#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/handle.hpp"

namespace engine {

/// The running components of a kind of which there are few, in the order in which they joined.
template <class T>
class Roster {
public:
    void Join(T& member) {
        Leave(member);
        m_members.emplace_back(&member);
    }

    void Leave(T& member) {
        std::erase_if(m_members, [&](const Handle<T>& other) { return !other || other.Get() == &member; });
    }

    std::vector<T*> Members() const {
        std::vector<T*> members(m_members.begin(), m_members.end());
        std::erase(members, nullptr);
        return members;
    }

private:
    std::vector<Handle<T>> m_members;
};

}  // namespace engine
