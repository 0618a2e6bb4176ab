/*
 * Turns the movement since the last step into enter and exit triggers. `DispatchContacts`
 * refreshes the index, has the colliders of each body swept against their neighbours, and reports
 * the sorted changes one by one. The list of touching pairs carries over from step to step and
 * decides what counts as a change. Hooks run in the middle of the reports and may disable, destroy
 * or teleport things, so the state is tested again before each one.
 */
#include "engine/physics/contacts.hpp"

#include <algorithm>
#include <tuple>

#include "engine/core/fresh_start.hpp"
#include "engine/core/immortal.hpp"
#include "engine/physics/collider_index.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/component_hooks.hpp"
#include "engine/scene/frame.hpp"

namespace engine {
namespace {

/// The older collider comes first.
using Pair = std::pair<Collider*, Collider*>;

struct Change {
    float time;
    // False sorts before true, so at equal times an enter precedes an exit. The other way round,
    // `Report` would drop the exit of a new pair and then leave the pair listed as touching.
    bool exits;
    Pair pair;

    /// Creation order settles ties, so that a run repeats exactly.
    auto Order() const { return std::tuple(time, exits, pair.first->CreationOrder(), pair.second->CreationOrder()); }
};

struct Physics {
    ColliderIndex index;
    std::vector<Rigidbody*> bodies;
    std::vector<Pair> touching;
    std::unordered_map<const Collider*, Vec3> moverCentres;
    bool teleported = false;
};

Physics& ThePhysics() { return Immortal<Physics>(); }

const bool kFresh = FreshStart::Add(Contacts::Clear);

Rigidbody* BodyOf(const Collider& collider) {
    Rigidbody* nearest = nullptr;
    for (Rigidbody* body : ThePhysics().bodies) {
        if (collider.Object().IsWithin(body->Object()) && (!nearest || body->Object().IsWithin(nearest->Object())))
            nearest = body;
    }
    return nearest;
}

bool Holds(const std::vector<Pair>& pairs, Pair pair) { return std::ranges::count(pairs, pair) > 0; }

/// Adds the changes along the way of one collider of a body, and lists in `met` all that it touched.
void SweepMover(Collider& mover, const Rigidbody& body, std::vector<Change>& changes, std::vector<Pair>& met) {
    Physics& physics = ThePhysics();
    const RoundedBox shape = mover.WorldShape();
    // A collider seen for the first time gets its present centre and so no travel.
    // `Contacts::Remove` erases the centre, so that one switched on again is not swept from its
    // old place.
    Vec3& lastCentre = physics.moverCentres.try_emplace(&mover, shape.centre).first->second;
    const Vec3 travel = shape.centre - std::exchange(lastCentre, shape.centre);

    for (const auto& [other, otherTravel] : physics.index.Near(shape, travel)) {
        const Pair pair = mover.CreationOrder() < other->CreationOrder() ? Pair(&mover, other) : Pair(other, &mover);
        const auto touch = Sweep(shape, physics.teleported ? Vec3{} : travel - otherTravel, other->WorldShape());
        // Two bodies can find the same pair from either side, and the first find counts. The last
        // test drops parts of the same body, the mover itself among them.
        if (!touch || Holds(met, pair) || BodyOf(*other) == &body) continue;
        met.push_back(pair);
        if (!Holds(physics.touching, pair)) changes.push_back({touch->first, false, pair});
        // A touch from 0.2 to 0.7 of the way gives both an enter and an exit within one step.
        if (touch->last < 1) changes.push_back({touch->last, true, pair});
    }
}

std::vector<Change> FindChanges() {
    Physics& physics = ThePhysics();
    std::vector<Change> changes;
    std::vector<Pair> met;
    for (const Rigidbody* body : physics.bodies) {
        for (Collider* mover : body->Object().GetAllInChildren<Collider>()) {
            // The children may include colliders of a body further down, which are left to that
            // body.
            if (mover->ActiveAndEnabled() && BodyOf(*mover) == body) SweepMover(*mover, *body, changes, met);
        }
    }
    for (const Pair& pair : physics.touching) {
        // The sweep no longer met this pair, so it parted at the start of the step.
        if (!Holds(met, pair)) changes.push_back({0, true, pair});
    }
    std::ranges::sort(changes, {}, &Change::Order);
    return changes;
}

void Tell(Collider& own, Collider& other, bool enters) {
    if (!own.Alive() || !other.Alive()) return;
    ComponentHooks::Trigger(own.Object(), other, enters);
    const Rigidbody* body = BodyOf(own);
    if (body && &body->Object() != &own.Object()) ComponentHooks::Trigger(body->Object(), other, enters);
}

void Report(const Change& change) {
    std::vector<Pair>& touching = ThePhysics().touching;
    auto [first, second] = change.pair;
    if (!first->ActiveAndEnabled() || !second->ActiveAndEnabled()) return;
    // No exit is reported for a pair that is not listed, such as one that a hook's switching off
    // has removed.
    if (change.exits && std::erase(touching, change.pair) == 0) return;
    if (!change.exits) touching.push_back(change.pair);

    // What was hit hears of it before the mover does.
    if (BodyOf(*first)) std::swap(first, second);
    Tell(*first, *second, !change.exits);
    Tell(*second, *first, !change.exits);
}

void DispatchContacts() {
    Physics& physics = ThePhysics();
    physics.index.Refresh();
    const std::vector<Change> changes = FindChanges();
    // Reset before the reports, so that a teleport by a hook shows. The remaining changes belong
    // to the old places and are dropped; the flag stays set, and the next step tests for overlap
    // without travel. An exit dropped here is found again then, as its pair is still listed.
    physics.teleported = false;
    for (const Change& change : changes) {
        if (!physics.teleported) Report(change);
    }
}

const bool kRegistered = Frame::AddSystem(Phase::Contacts, DispatchContacts);

}  // namespace

// The touching pairs and the last centre stay, so a mere change of shape does not fire enter
// again.
void Contacts::Add(Collider& collider) { ThePhysics().index.Add(collider); }

void Contacts::Remove(Collider& collider) {
    Physics& physics = ThePhysics();
    physics.index.Remove(collider);
    physics.moverCentres.erase(&collider);
    std::erase_if(physics.touching, [&](Pair pair) { return pair.first == &collider || pair.second == &collider; });
}

std::vector<Rigidbody*>& Contacts::Bodies() { return ThePhysics().bodies; }

void Contacts::Clear() {
    Physics& physics = ThePhysics();
    physics.index.Clear();
    physics.bodies.clear();
    physics.touching.clear();
    physics.moverCentres.clear();
    physics.teleported = false;
}

void NoteTeleport() { ThePhysics().teleported = true; }

}  // namespace engine
