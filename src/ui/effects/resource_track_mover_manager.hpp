#pragma once

#include <vector>

#include "engine/core/callback.hpp"
#include "engine/scene/object_pool.hpp"
#include "framework/mono_singleton.hpp"

namespace game {

/// Flies earned diamonds to the resource bar.
class ResourceTrackMoverManager final : public MonoSingleton<ResourceTrackMoverManager> {
public:
    static constexpr int kDiamonds = 0;

    /// These have nowhere to go, so their batch only takes its time.
    static constexpr int kPoints = 1;

    /// Sends off `num` icons from a point of the screen, and calls back once the last has arrived.
    /// At a `startAngle` of 270 they set out upwards.
    void CreateDiamondOrReviveCoinTrackMover(int type, int num, Vec3 pos, Callback<> overEvent, float startAngle);

    /// Every batch stops sending and waiting, and calls back.
    void SetIsStop(bool stop) { isStop = stop; }

    /// Stops the batches and removes the icons in flight.
    void ClearAllTrackMover();

    /// Batches still sending or waiting for their icons.
    int BatchesUnderWay() const { return m_batches; }

private:
    struct Batch {
        int type;
        int count;
        Vec3 from;
        float startAngle;
        Callback<> overEvent;
    };

    Routine Fly(Batch batch);
    void Launch(const Batch& batch, const std::shared_ptr<int>& inFlight);
    void Arrive(SceneObject& icon);

    ObjectPool m_diamonds{Template::Load("Effect/ReceivedFX1")};
    Handle<SceneObject> diamondOverEffect;
    std::vector<Handle<SceneObject>> allTrackObj;
    bool isStop = false;
    int m_batches = 0;
};

namespace GlobalFunc {

/// A routine for the caller to start: after a moment, flies `num` icons up from `pos` to the resource bar.
Routine DelayGetChestView(int type, int num, Vec3 pos, Callback<> endAction);

}  // namespace GlobalFunc
}  // namespace game
