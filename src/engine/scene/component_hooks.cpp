/*
 * Runs the hooks of components and keeps the lists of who gets which. `Refresh` compares what a
 * component should be with what it was last told, calls the create, enable or disable hook, and
 * enlists it when it starts running. A component first waits in the queue for its first frame, and
 * joins the per-frame lists only when that queue is run. Entries hold handles, so they may outlast
 * their component and are dropped when their list is next run.
 */
#include "engine/scene/component_hooks.hpp"

#include <algorithm>
#include <array>

#include "engine/core/fresh_start.hpp"
#include "engine/core/immortal.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace {

constexpr int kFrameHookCount = 4;

constexpr uint8_t Bit(FrameHook hook) { return 1 << static_cast<int>(hook); }

struct Listed {
    uint64_t serial;
    Handle<Component> component;
};

struct Lists {
    uint64_t lastSerial = 0;
    std::vector<Listed> awaitingFirstFrame;
    std::array<std::vector<Listed>, kFrameHookCount> byHook;
};

const bool kFresh = FreshStart::Add([] { Immortal<Lists>() = {}; });

// Entries arrive in the order of enabling, which may differ from that of creation. A list still in
// order costs one pass.
void SortByCreation(std::vector<Listed>& list) {
    if (!std::ranges::is_sorted(list, {}, &Listed::serial)) std::ranges::sort(list, {}, &Listed::serial);
}

// A `std::exception` ends just this hook: it is logged with the component's type and path, and the
// caller goes on to the next component.
template <class Hook>
void GuardedHook(Component& component, Hook hook) {
    try {
        hook();
    } catch (const std::exception& error) {
        Log::Fault(TypeName(typeid(component)) + " on " + component.Object().Path() + ": " + error.what());
    }
}

template <class Hook>
void NotifyAll(Hook hook) {
    for (Component* component : FindComponents<Component>()) {
        // Checked at each one's turn, since an earlier hook may have switched it off.
        if (component->ActiveAndEnabled()) GuardedHook(*component, [&] { hook(*component); });
    }
}

}  // namespace

// These base versions run only for a class that does not override them. The bit makes `Run` drop
// the component from that hook's list after this one call, and keeps `Enlist` from putting it
// back.
void Component::FixedUpdate(float) { m_idleHooks |= Bit(FrameHook::FixedUpdate); }
void Component::Update(float) { m_idleHooks |= Bit(FrameHook::Update); }
void Component::LateUpdate(float) { m_idleHooks |= Bit(FrameHook::LateUpdate); }
void Component::OnPostRender() { m_idleHooks |= Bit(FrameHook::PostRender); }

Component& ComponentHooks::Adopt(SceneObject& object, std::unique_ptr<Component> component) {
    component->m_object = &object;
    component->m_serial = ++Immortal<Lists>().lastSerial;
    object.m_components.push_back(component.get());
    if (!object.Alive()) component->EndLife();
    return *object.m_ownedComponents.emplace_back(std::move(component));
}

void ComponentHooks::Attach(Component& component) {
    GuardedHook(component, [&] { component.OnAttach(); });
}

void ComponentHooks::Refresh(Component& component) {
    // Asked afresh each time, because `OnCreate` may itself deactivate the object or destroy the
    // component.
    const auto present = [&] { return component.Object().m_active && !component.m_ending; };
    if (!present()) component.StopAllRoutines();
    if (present() && !std::exchange(component.m_created, true)) GuardedHook(component, [&] { component.OnCreate(); });

    const bool running = present() && component.m_enabled;
    // The new state is stored before the hook runs, so a hook that leads back here does not repeat
    // itself. A component that switches itself off in `OnCreate` goes from false to false and gets
    // neither hook.
    if (std::exchange(component.m_running, running) == running) return;
    if (running) Enlist(component);
    GuardedHook(component, [&] { running ? component.OnEnable() : component.OnDisable(); });
}

void ComponentHooks::End(Component& component) {
    // Set first: it makes `Refresh` see the component as absent, which stops its routines and
    // disables it, and it turns a second `End` into nothing.
    if (std::exchange(component.m_ending, true)) return;
    Refresh(component);
    if (component.m_created) GuardedHook(component, [&] { component.OnDestroy(); });
}

// The object's owning pointer stays, so the memory is not freed here and a loop that is calling
// this component's hook keeps a valid reference.
void ComponentHooks::Remove(Component& component) {
    component.EndLife();
    std::erase(component.Object().m_components, &component);
}

void ComponentHooks::Enlist(Component& component) {
    Lists& lists = Immortal<Lists>();
    if (!component.m_started) return lists.awaitingFirstFrame.push_back({component.m_serial, &component});
    for (int i = 0; i < kFrameHookCount; ++i) {
        const uint8_t bit = Bit(static_cast<FrameHook>(i));
        // Skips a list that the component is still on, as when it was switched off and on between
        // two runs, and the hooks it is known not to override.
        if ((component.m_listedHooks | component.m_idleHooks) & bit) continue;
        component.m_listedHooks |= bit;
        lists.byHook[i].push_back({component.m_serial, &component});
    }
}

void ComponentHooks::RunFirstFrames(const SceneObject* within) {
    std::vector<Listed>& awaiting = Immortal<Lists>().awaitingFirstFrame;
    std::vector<Listed> putOff;
    while (!awaiting.empty()) {
        // The queue is emptied into a batch because a first frame may enable further components,
        // which then get theirs in the next round. Those outside `within` are kept apart, or the
        // loop would never end.
        std::vector<Listed> batch = std::exchange(awaiting, {});
        SortByCreation(batch);
        for (Listed& listed : batch) {
            Component* component = listed.component;
            // A component switched off and on while it waits is queued twice; the second entry
            // finds `m_started` set.
            if (!component || !component->m_running || component->m_started) continue;
            if (within && !component->Object().IsWithin(*within)) {
                putOff.push_back(std::move(listed));
                continue;
            }
            // Must come before `Enlist`, which would otherwise put the component back in this
            // queue.
            component->m_started = true;
            Enlist(*component);
            GuardedHook(*component, [&] { component->OnFirstFrame(); });
        }
    }
    awaiting = std::move(putOff);
}

void ComponentHooks::Call(Component& component, FrameHook hook, float dt) {
    switch (hook) {
        case FrameHook::FixedUpdate: return component.FixedUpdate(dt);
        case FrameHook::Update: return component.Update(dt);
        case FrameHook::LateUpdate: return component.LateUpdate(dt);
        case FrameHook::PostRender: return component.OnPostRender();
    }
}

void ComponentHooks::Run(FrameHook hook, float dt, const SceneObject* within) {
    std::vector<Listed>& list = Immortal<Lists>().byHook[static_cast<int>(hook)];
    SortByCreation(list);
    // The count is taken beforehand, so components enlisted by a hook wait for the next run. An
    // index stays good when the list grows and moves.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].component;
        if (!component || !component->m_running || (within && !component->Object().IsWithin(*within))) continue;
        GuardedHook(*component, [&] { Call(*component, hook, dt); });
    }
    std::erase_if(list, [hook](const Listed& listed) {
        Component* component = listed.component;
        if (component && component->m_running && !(component->m_idleHooks & Bit(hook))) return false;
        // Clearing the bit lets `Enlist` add the component again when it is next enabled.
        if (component) component->m_listedHooks &= ~Bit(hook);
        return true;
    });
}

template <class Hook>
void ComponentHooks::Notify(SceneObject& object, Hook hook) {
    // Goes over the owned components, so disabled ones are reached too. Those added by a hook are
    // left out of this round.
    for (size_t i = 0, count = object.m_ownedComponents.size(); i < count; ++i) {
        Component& component = *object.m_ownedComponents[i];
        if (!component.m_ending) GuardedHook(component, [&] { hook(component); });
    }
}

void ComponentHooks::Trigger(SceneObject& object, Collider& other, bool enters) {
    Notify(object,
           [&](Component& component) { enters ? component.OnTriggerEnter(other) : component.OnTriggerExit(other); });
}

void ComponentHooks::ParentChanged(SceneObject& object, Keep keep) {
    Notify(object, [=](Component& component) { component.OnParentChanged(keep); });
}

void ComponentHooks::ChildrenChanged(SceneObject& object) {
    Notify(object, [](Component& component) { component.OnChildrenChanged(); });
}

void ComponentHooks::AppPause(bool paused) {
    NotifyAll([=](Component& component) { component.OnAppPause(paused); });
}

void ComponentHooks::AppFocus(bool focused) {
    NotifyAll([=](Component& component) { component.OnAppFocus(focused); });
}

void ComponentHooks::AppQuit() {
    NotifyAll([](Component& component) { component.OnAppQuit(); });
}

}  // namespace engine
