#pragma once

#include <memory>
#include <vector>

namespace playtest {

class Driver;

/// Something that acts or watches alongside the script, such as a pilot. The driver makes one of each registered kind.
class Agent {
public:
    virtual ~Agent() = default;

    /// The place to post pointer events, which the frame then sees.
    virtual void BeforeFrame(Driver&, double /*frameSeconds*/) {}

    /// After each of the frame's logic steps.
    virtual void AfterStep(Driver&) {}
};

using AgentFactory = std::unique_ptr<Agent> (*)();

inline std::vector<AgentFactory>& AgentFactories() {
    static std::vector<AgentFactory> factories;
    return factories;
}

/// For a static initialiser in the agent's source.
template <class T>
bool RegisterAgent() {
    AgentFactories().push_back([]() -> std::unique_ptr<Agent> { return std::make_unique<T>(); });
    return true;
}

}  // namespace playtest
