/*
 * Keeps the clock of a run and streams the level by it. While IsPlay is set, each frame adds to
 * GameTimer, updates the progress bar and lets the streaming tick. A tick moves four cursors, for
 * showing and hiding roads and items, by at most one step each. The cursors only go forward until
 * InitNoteAndMp3 rewinds them, so an object waits for those listed before it, and the lists need
 * to be in order of time.
 */
#include "gameplay/run/game_controller.hpp"

#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/template.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/qv_note_data.hpp"
#include "gameplay/items/obj_item.hpp"
#include "gameplay/items/obj_item_manager.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/road/road_obj.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_hud.hpp"
#include "ui/root/ui_root.hpp"

namespace game {

REGISTER_COMPONENT(GameController);

namespace {

Handle<GameController> instance;

double SecondsOf(const QVNoteData& row) { return row.StartTime / 1000.0; }

template <class List>
void ShowNext(const List& objects, size_t& cursor, double horizon) {
    if (cursor < objects.size() && SecondsOf(*objects[cursor]->NoteData()) < horizon) objects[cursor++]->DynamicShow();
}

// `lastRow` picks the row whose time decides, so that one helper serves items, which have one
// note, and roads, which may span several.
template <class List, class LastRow>
void HideNext(const List& objects, size_t& cursor, double horizon, LastRow lastRow) {
    if (cursor < objects.size() && SecondsOf(*std::invoke(lastRow, *objects[cursor])) < horizon) {
        objects[cursor++]->DynamicHide(false);
    }
}

}  // namespace

GameController& GameController::Instance() { return *instance; }
GameController* GameController::Find() { return instance; }

void GameController::Fields(FieldList& fields) {
    fields("IngameDebug", IngameDebug)("NeedRecyleContent", NeedRecyleContent)("MoveStageTrs", MoveStageTrs);
    fields("RoadBorderMaterials", RoadBorderMaterials)("timeLength", timeLength);
    fields("LoadDetaTime", LoadDetaTime)("LoadHideDetaTime", LoadHideDetaTime);
    fields("LoadRoadDetaTime", LoadRoadDetaTime)("LoadHideDetaRoadTime", LoadHideDetaRoadTime);
}

void GameController::OnCreate() {
    instance = this;
    SetIngameDebugActive(MyDataManager::IsDebug.Get() == 1);
}

void GameController::OnFirstFrame() {
    GameManager& manager = GameManager::Instance();
    manager.InitCurrentSongData(manager.CurrentSongData());
    UIRoot::Instance().CreateCommonComponent();
}

void GameController::Update(float) {
    if (!IsPlay) return;
    GameTimer += Time::Delta();
    if (SongEndTime > 0) RunHud::Get().UpdateProgress(static_cast<float>(GameTimer / SongEndTime));
    DynamicShow();
}

void GameController::InitNoteAndMp3() {
    Log::Error("InitNoteAndMp3");
    IsPlay = false;
    currenRoad = currentItem = currentHideRoad = currentHideItem = 0;
    GameTimer = 0;
    // The first tick comes one interval from now, not at once.
    TimeEnd = Time::Now() + timeLength;
}

void GameController::ClearAllDatas() {
    GameManager::Instance().Score = 0;
    GameManager::Instance().HairCount = 0;
    GameTimer = 0;
    // A finished run leaves the clock going, and it must not stream a level that is being taken down.
    IsPlay = false;
}

// The interval is measured on Time::Now and the horizons on GameTimer. A backlog drains by one
// object a tick, so a longer interval also limits how dense a level may be.
void GameController::DynamicShow() {
    if (Time::Now() <= TimeEnd) return;
    const auto& roads = QV::RoadManager::Instance().AllRoadList;
    const auto& items = ObjItemManager::Instance().AllItemList;
    // With the timer at 10 and a lead of 20, a road whose note is at 29 s is shown, and one at
    // exactly 30 s waits.
    ShowNext(roads, currenRoad, GameTimer + LoadRoadDetaTime);
    ShowNext(items, currentItem, GameTimer + LoadDetaTime);
    HideNext(items, currentHideItem, GameTimer - LoadHideDetaTime, &ObjItem::NoteData);
    // Goes by the last note of the piece, so a long one stays until its end is far enough behind.
    HideNext(roads, currentHideRoad, GameTimer - LoadHideDetaRoadTime, &RoadObj::LastNoteData);
    TimeEnd = Time::Now() + timeLength;
}

void GameController::SetIngameDebugActive(bool active) {
    if (IngameDebug) IngameDebug->SetActive(active);
}

SceneObject& GameController::CreatePlayer() {
    m_currentPlayerEntity = &CreatePlayerObj("CharacterChanger");
    return *m_currentPlayerEntity;
}

// A character made directly through here is not remembered, so ClearPlayerEntity does not destroy
// it; only CreatePlayer keeps the handle.
SceneObject& GameController::CreatePlayerObj(const std::string& name) {
    return Template::Require("Player/" + name).Instantiate(Vec3{}, kNoRotation);
}

void GameController::ClearPlayerEntity() { Destroy(m_currentPlayerEntity); }

}  // namespace game
