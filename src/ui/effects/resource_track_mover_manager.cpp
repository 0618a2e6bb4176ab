/*
 * Sends icons from a point of the screen to the diamond icon of the resource bar, one batch per
 * call. Each batch runs as a Fly routine that launches its icons at intervals and then waits until
 * its own count of icons in flight is back to zero. TrackMover moves each icon and reports its
 * arrival, upon which Arrive returns it to the pool and plays the effect. All batches share
 * isStop.
 */
#include "ui/effects/resource_track_mover_manager.hpp"

#include "content/sound_manager.hpp"
#include "engine/render/particle_system.hpp"
#include "ui/effects/track_mover.hpp"
#include "ui/root/ui_root.hpp"

namespace game {
namespace {

constexpr double kSecondsBetweenIcons = 0.15;
constexpr double kChestViewDelay = 0.1;
constexpr float kUpwards = 270;

SceneObject* DiamondIcon() {
    const IResourceBar* bar = UIRoot::Instance().ResourceBar();
    return bar ? bar->GetDiamondTF() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(ResourceTrackMoverManager);

void ResourceTrackMoverManager::CreateDiamondOrReviveCoinTrackMover(int type, int num, Vec3 pos, Callback<> overEvent,
                                                                    float startAngle) {
    isStop = false;
    Batch batch{type, num, pos, startAngle, std::move(overEvent)};
    Start(Fly(std::move(batch)));
    if (type == kDiamonds) SoundManager::Instance().PlaySound("add_diamond");
}

void ResourceTrackMoverManager::ClearAllTrackMover() {
    isStop = true;
    // Destroyed icons never report their arrival, so their batch's count stays above zero; isStop
    // is what ends that wait.
    for (SceneObject* icon : std::exchange(allTrackObj, {})) Destroy(icon);
}

// Takes the batch by value, because a reference could dangle once the routine is suspended. Three
// icons leave at 0, 0.15 and 0.3 s, and the wait for arrivals begins at 0.45 s. Four points launch
// nothing, so their batch ends after 0.6 s.
Routine ResourceTrackMoverManager::Fly(Batch batch) {
    // Shared with the arrival callbacks, since icons can still be flying after a stop has ended
    // this routine.
    const auto inFlight = std::make_shared<int>(0);
    ++m_batches;
    for (int i = 0; i < batch.count && !isStop; ++i) {
        Launch(batch, inFlight);
        co_await Seconds{kSecondsBetweenIcons};
    }
    while (*inFlight > 0 && !isStop) co_await NextFrame{};
    // Lowered before the callback, so that overEvent no longer sees this batch in BatchesUnderWay.
    --m_batches;
    batch.overEvent();
}

void ResourceTrackMoverManager::Launch(const Batch& batch, const std::shared_ptr<int>& inFlight) {
    SceneObject* target = batch.type == kPoints ? nullptr : DiamondIcon();
    if (!target) return;

    SceneObject& icon = m_diamonds.Take(&Object());
    // A pooled icon may still have the pose of its last flight, and StartMove reads both position
    // and direction.
    icon.SetPosition({batch.from.x, batch.from.y, TrackMover::kDepth});
    icon.SetWorldEuler({batch.startAngle, 90, 0});
    // Listing and counting come before StartMove, which can finish at once and run onArrived
    // inside the call.
    allTrackObj.emplace_back(&icon);
    ++*inFlight;

    const auto onArrived = [this, &icon, inFlight] {
        --*inFlight;
        Arrive(icon);
    };
    icon.Require<TrackMover>().StartMove(target, EndType::UI_TF, {*this, onArrived});
}

void ResourceTrackMoverManager::Arrive(SceneObject& icon) {
    std::erase(allTrackObj, &icon);
    m_diamonds.Return(icon);
    SoundManager::Instance().PlaySound("DiamondFly");

    // Created at the first arrival and then reused; each arrival moves it to its own end point and
    // plays it again.
    if (!diamondOverEffect) diamondOverEffect = &Instantiate("Effect/ReceivedFX2", &Object());
    diamondOverEffect->SetPosition(icon.Require<TrackMover>().EndPos());
    diamondOverEffect->Require<ParticleSystem>().Play();
}

Routine GlobalFunc::DelayGetChestView(int type, int num, Vec3 pos, Callback<> endAction) {
    co_await Seconds{kChestViewDelay};
    ResourceTrackMoverManager::Instance().CreateDiamondOrReviveCoinTrackMover(type, num, pos, endAction, kUpwards);
}

}  // namespace game
