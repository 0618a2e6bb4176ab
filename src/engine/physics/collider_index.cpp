/*
 * Narrows a search for contacts to the colliders near a shape, by keeping them sorted along z in
 * the frame of a moving ancestor or of the world. Additions and moves are merely queued as they
 * happen; `Refresh` updates the frames, makes groups for what has moved and then files the queue.
 * `Near` changes nothing and relies on a `Refresh` before it. While a group moves as a whole, its
 * entries stay as they are, and only its frame changes.
 */
#include "engine/physics/collider_index.hpp"

#include <algorithm>

#include "engine/scene/scene_tree.hpp"

namespace engine {
namespace {

/// Colliders that reach further along z are few, and always looked at, so that they do not widen every search.
constexpr float kCompactReach = 4;
constexpr float kMargin = 0.05f;
constexpr float kScaleTolerance = 1e-3f;

/// An object that has stood still this long stops being a frame of its own.
constexpr int kRoundsUntilSettled = 120;

}  // namespace

ColliderIndex::ColliderIndex() {
    SceneTree::Moved().Connect(m_life, [this](SceneObject& object) { m_moved.emplace_back(&object); });
}

void ColliderIndex::Add(Collider& collider) {
    Remove(collider);
    m_unfiled.emplace_back(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
    // Storing the shelf and the iterator is sound because neither map moves its elements when
    // others come or go.
    if (const auto place = m_places.extract(&collider)) place.mapped().shelf->erase(place.mapped().at);
}

void ColliderIndex::Clear() {
    m_places.clear();
    m_groups.clear();
    m_world = {};
    m_unfiled.clear();
    m_moved.clear();
}

void ColliderIndex::Refresh() {
    FollowAnchors();
    for (SceneObject* object : std::exchange(m_moved, {})) {
        if (object) NoteMove(*object);
    }
    // This comes last, because the steps above add to the queue and change the groups that `File`
    // looks up. A collider queued twice is filed once, thanks to the test of `m_places`.
    for (Collider* collider : std::exchange(m_unfiled, {})) {
        if (collider && collider->ActiveAndEnabled() && !m_places.contains(collider)) File(*collider);
    }
}

void ColliderIndex::FollowAnchors() {
    for (auto at = m_groups.begin(); at != m_groups.end();) {
        Group& group = at->second;
        if (!group.anchor || ++group.stillRounds > kRoundsUntilSettled) {
            // The shelves have to be emptied before the group is erased, since `m_places` points
            // into them. The colliders then go to the next moving ancestor, or to the world.
            Refile(group);
            at = m_groups.erase(at);
            continue;
        }
        group.previousFrame = std::exchange(group.frame, {group.anchor->Position(), group.anchor->Rotation()});
        // A frame holds no scale, so a change of it alters the local centres and reaches, which a
        // move or a turn does not.
        if (const Vec3 scale = group.anchor->WorldScale(); glm::distance(scale, group.scale) > kScaleTolerance) {
            group.scale = scale;
            Refile(group);
        }
        ++at;
    }
}

void ColliderIndex::NoteMove(SceneObject& object) {
    const auto [at, isNew] = m_groups.try_emplace(&object);
    Group& group = at->second;
    group.stillRounds = 0;
    SceneTree::WatchMoves(object);
    if (!isNew) return;

    group.anchor = &object;
    // With both frames equal, a new group shows no travel in its first round.
    group.previousFrame = group.frame = {object.Position(), object.Rotation()};
    group.scale = object.WorldScale();
    for (Collider* collider : object.GetAllInChildren<Collider>()) Add(*collider);
}

void ColliderIndex::File(Collider& collider) {
    Group* group = &m_world;
    // Climbs to the nearest object with a group. Those passed on the way are watched too, because
    // a move of one would shift the collider within its group.
    for (SceneObject* object = &collider.Object(); object && group == &m_world; object = object->Parent()) {
        SceneTree::WatchMoves(*object);
        if (const auto found = m_groups.find(object); found != m_groups.end()) group = &found->second;
    }

    const RoundedBox shape = collider.WorldShape();
    const Entry entry{&collider, group->frame.ToLocal(shape.centre), shape.Reach(group->frame.rotation * kForward)};
    Shelf& shelf = entry.reach <= kCompactReach ? group->compact : group->lengthy;
    m_places[&collider] = {&shelf, shelf.emplace(entry.centre.z, entry)};
}

void ColliderIndex::Refile(const Group& group) {
    // `Add` calls `Remove`, which erases the entry from this very shelf, and so the loop ends.
    for (const Shelf* shelf : {&group.compact, &group.lengthy}) {
        while (!shelf->empty()) Add(*shelf->begin()->second.collider);
    }
}

std::vector<ColliderIndex::Candidate> ColliderIndex::Near(const RoundedBox& shape, Vec3 travel) const {
    std::vector<Candidate> candidates;
    const auto search = [&](const Group& group) {
        // Both ends are taken in the group's own frame of that time. If a shape rests at z 10
        // while an unturned group slides from 0 to -2, the search runs from 10 to 12, plus the
        // reach on either side.
        const float from = group.previousFrame.ToLocal(shape.centre - travel).z;
        const float to = group.frame.ToLocal(shape.centre).z;
        const float reach = shape.Reach(group.frame.rotation * kForward) + kMargin;
        const float low = std::min(from, to) - reach;
        const float high = std::max(from, to) + reach;

        const auto consider = [&](const Entry& entry) {
            if (entry.centre.z + entry.reach < low || entry.centre.z - entry.reach > high) return;
            candidates.push_back(
                {entry.collider, group.frame.ToWorld(entry.centre) - group.previousFrame.ToWorld(entry.centre)});
        };
        // The keys are centres, so the range is widened by the longest compact reach: a search
        // from 9 to 13 looks at keys from 5 to 17, and `consider` drops those that end short of
        // it.
        for (auto at = group.compact.lower_bound(low - kCompactReach);
             at != group.compact.end() && at->first <= high + kCompactReach; ++at) {
            consider(at->second);
        }
        for (const auto& [z, entry] : group.lengthy) consider(entry);
    };
    search(m_world);
    for (const auto& [object, group] : m_groups) search(group);
    return candidates;
}

}  // namespace engine
