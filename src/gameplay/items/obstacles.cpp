/*
 * Adapts obstacles to their lane, moves some of them, and makes the deadly ones kill the rider.
 * Each Init first lets ObjItem place the object, then turns it or sets it sliding. ObjDangban::Hit
 * gives the common response and then reports a death with itself as the owner; its Revive clears
 * the row and puts the rider back.
 */
#include "gameplay/items/obstacles.hpp"

#include "engine/core/text.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/global_data.hpp"
#include "gameplay/effects/loop_move.hpp"
#include "gameplay/player/current_player.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/road/water_channels.hpp"

namespace game {

REGISTER_COMPONENT(ObjObstacle);
REGISTER_COMPONENT(ObjWuShuiGuan);
REGISTER_COMPONENT(ObjDangban);
REGISTER_COMPONENT(ObjChuizi);
REGISTER_COMPONENT(ObjXuanzhuangun);
REGISTER_COMPONENT(ObjYidongDangban);

void ObjWuShuiGuan::Init() {
    ObjItem::Init();
    TurnAround(!IsOnLeftLane());
}

void ObjDangban::Hit() {
    ObjItem::Hit();
    // In an auto run the sound, score and effect above still happen, but the rider lives.
    if (MyDataManager::isAutoRun) return;

    // A crossing that ends here would leave the lanes' boxes switched off.
    if (PieceOf<RoadWaterChannelSingle>(*qVNoteData) && CurrentMover().JumpOverAction) {
        CurrentMover().JumpOverAction();
        CurrentPlayer().JumpEffActive(true);
    }
    CurrentPlayer().Dead({.DeadType = EDeadType::Zhangaiwu, .ownerObj = this});
}

void ObjDangban::Revive() {
    const QVNoteData& row = *qVNoteData;
    for (const auto& item : {row.objLine1, row.objLine2, row.objLine3, row.objTSLine}) {
        if (item) item->SetActive(false);
    }
    PlacePlayer(0, QV::RoadManager::HeightOf(row));
    CurrentPlayer().modelNode->SetLocalRotation(kNoRotation);

    if (auto* lanes = PieceOf<RoadWaterChannelSingle>(row)) {
        // An obstacle in the middle or on the right takes box 1. The choice is made before Revive
        // runs on the piece.
        lanes->currentJumpBox = lanes->JumpBox.at(IsOnLeftLane() ? 0 : 1);
        lanes->Revive();
    }
}

void ObjChuizi::Init() {
    ObjItem::Init();
    TurnAround(!IsOnLeftLane());
    if (Eff0) Eff0->SetActive(IsOnLeftLane());
    if (Eff180) Eff180->SetActive(!IsOnLeftLane());
}

void ObjXuanzhuangun::Init() {
    ObjItem::Init();
    // Turned on the left lane, the reverse of the pipe and the hammer.
    TurnAround(IsOnLeftLane());
}

void ObjXuanzhuangun::FixedUpdate(float dt) {
    if (isRotation) model->Rotate(m_rotateSpeed * dt);
}

void ObjXuanzhuangun::Hit() {
    ObjDangban::Hit();
    // Stops the bar after a hit in an auto run too, since the base call merely returns early
    // there.
    isRotation = false;
}

void ObjYidongDangban::Init() {
    ObjItem::Init();
    if (!qVNoteData) return;
    auto parts = Split(qVNoteData->TSLine, ",");
    // A cell of 2003,1,3 slides from 0 to 2. Without a third number the end equals the start, so
    // the slide spans 0; the padding keeps both indexes valid.
    parts.resize(3);
    const int from = TryParseInt(parts[1]).value_or(0);
    const int to = TryParseInt(parts[2]).value_or(from);
    Object().Add<LoopMove>().Slide(0, to - from, GlobalDataManager::Instance().GetFloat("BoardSpeed", 5));
}

}  // namespace game
