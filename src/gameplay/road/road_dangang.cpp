/*
 * Sets up a balance bar from its first note to its last and puts the rider back on it after a
 * revive. The end box is detached before the bar is stretched, or the scale would act on it too.
 */
#include "gameplay/road/road_dangang.hpp"

#include "framework/game_log.hpp"
#include "gameplay/effects/renderer_setters.hpp"
#include "gameplay/player/current_player.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/road/triggers/dangang_actions.hpp"

namespace game {

REGISTER_COMPONENT(RoadDangang);

void RoadDangang::Fields(FieldList& fields) { LongRoad::Fields(fields("setTexture", setTexture)); }

void RoadDangang::Init() {
    GameLog::Info("RoadDanggang{0}", listRingData.size());
    GameLog::Info("RoadDanggang{0}", endTime);
    setTexture->Target().SharedMaterial()->SetTexture(QV::RoadManager::Instance().RoadDangangTexture2D);

    PlaceAt(BeginMs(0));
    DetachEndBox(*EndBox, Object().LocalPosition().x, EndMs(0));
    Equip<DangangStartRoadAction>(*StartBox);
    Equip<DangangEndRoadAction>(*EndBox);
    HidePreviousEndBox();
    // The tiling is half the new z scale: a bar scaled to 4 gets 2.
    setTexture->SetTiling(0, Stretch(endTime - BeginMs(0)) / 2);
    RoadObj::Init();
}

void RoadDangang::Revive() {
    PlacePlayer(0, Height());
    // The flag is true for a revive; the bar's start trigger passes false.
    CurrentMover().StartDangang(*this, true);
}

}  // namespace game
