/*
 * Passes a component's public calls on to the hooks, the routine scheduler and the scene tree, and
 * keeps the table from registered names to factories.
 */
#include "engine/scene/component.hpp"

#include <map>

#include "engine/core/immortal.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/component_hooks.hpp"
#include "engine/scene/routine_scheduler.hpp"
#include "engine/scene/scene_tree.hpp"

namespace engine {
namespace {

using Factories = std::map<std::string, ComponentFactory, std::less<>>;

}  // namespace

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag changes; the `Refresh` that creates the component reads it.
    if (std::exchange(m_enabled, enabled) != enabled && m_created) ComponentHooks::Refresh(*this);
}

RoutineHandle Component::Start(Routine routine) {
    if (m_ending || !Object().ActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object " + Object().Path());
        return {};
    }
    // Routines hang on an `Owner` of their own, so resetting it ends them while the component
    // lives on.
    if (!m_routines) m_routines.emplace();
    return RoutineScheduler::Start(std::move(routine), m_routines->Life());
}

void Component::StopAllRoutines() { m_routines.reset(); }

void Destroy(Component* component) {
    if (component) SceneTree::DestroyLater(*component);
}

void DestroyNow(Component* component) {
    if (!component) return;
    // The last hooks come first, while the component is still on its object and its handles are
    // good.
    ComponentHooks::End(*component);
    ComponentHooks::Remove(*component);
}

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    // `emplace` keeps the first factory, so a second use of a name shows as false and throws.
    if (Immortal<Factories>().emplace(name, factory).second) return true;
    throw std::logic_error("two components are registered as " + std::string(name));
}

ComponentFactory FindComponentFactory(std::string_view name) {
    const Factories& factories = Immortal<Factories>();
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second;
}

}  // namespace engine
