#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.hpp"

namespace engine {

/// The broad phase. Each collider is filed along z in the frame of its nearest ancestor that is on the move, so a whole
/// level can slide past without any of its pieces being looked at.
class ColliderIndex {
public:
    struct Candidate {
        Collider* collider;
        /// How far it has itself moved since the last `Refresh` but one.
        Vec3 travel;
    };

    ColliderIndex();

    /// Also for one whose shape has changed.
    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Forgets every collider, without looking at any of them.
    void Clear();

    /// Once before each round of queries: takes in what has been added and what has moved.
    void Refresh();

    /// All that may touch a shape which has just come the way `travel`.
    std::vector<Candidate> Near(const RoundedBox& shape, Vec3 travel) const;

private:
    struct Frame {
        Vec3 origin{};
        Quat rotation = kNoRotation;

        Vec3 ToLocal(Vec3 world) const { return Inverse(rotation) * (world - origin); }
        Vec3 ToWorld(Vec3 local) const { return origin + rotation * local; }
    };

    struct Entry {
        Collider* collider;
        Vec3 centre;
        float reach;
    };
    using Shelf = std::multimap<float, Entry>;

    /// The colliders that move with one object, or with none.
    struct Group {
        Handle<SceneObject> anchor;
        Frame frame, previousFrame;
        Vec3 scale{};
        int stillRounds = 0;
        Shelf compact, lengthy;
    };

    struct Place {
        Shelf* shelf;
        Shelf::iterator at;
    };

    void NoteMove(SceneObject& object);
    void FollowAnchors();
    void File(Collider& collider);
    void Refile(const Group& group);

    Owner m_life;
    Group m_world;
    std::unordered_map<const SceneObject*, Group> m_groups;
    std::unordered_map<const Collider*, Place> m_places;
    std::vector<Handle<Collider>> m_unfiled;
    std::vector<Handle<SceneObject>> m_moved;
};

}  // namespace engine
