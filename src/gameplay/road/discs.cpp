/*
 * Builds the disc pieces and handles a landing on them, the hop away and a revive. On its first
 * frame a piece places itself at its note, fits start and end triggers to its boxes, and ends with
 * the base Init, which starts the visibility check. Press remembers the disc that was hit, and
 * SpringBack later raises that same disc. Revive rewinds the music, moves piece and rider together
 * and readies the end box for another hop.
 */
#include "gameplay/road/discs.hpp"

#include <algorithm>

#include "content/sound_manager.hpp"
#include "engine/core/text.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/global_data.hpp"
#include "gameplay/effects/loop_move.hpp"
#include "gameplay/effects/restart.hpp"
#include "gameplay/player/current_player.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/road/triggers/end_road_action.hpp"
#include "gameplay/road/triggers/start_road_action.hpp"

namespace game {
namespace {

constexpr float kPressDepth = 0.5f;
constexpr double kPressSeconds = 0.1;
constexpr double kSpringSeconds = 0.2;

constexpr char kPairPattern[] = "1,1";
// Index in modelList of the pair's first disc, as the row of three takes 0 to 2.
constexpr size_t kFirstOfPair = 3;

SceneObject& RingOf(SceneObject& disc) { return *Handle(disc.Search("Particles")); }

}  // namespace

REGISTER_COMPONENT(RoadDisc);
REGISTER_COMPONENT(RoadDiscMove);
REGISTER_COMPONENT(RoadDiscArray);

void RoadPad::Place() { PlaceAt(startTime, NoteData()->Move); }

void RoadPad::EquipDisc(SceneObject& disc, SceneObject& startBox) {
    RingOf(disc).SetActive(false);
    Equip<StartRoadAction>(startBox).discModel = &disc;
}

Tween RoadPad::Press(SceneObject& disc) {
    currentModel = &disc;
    Restart(RingOf(disc));
    SetDeadBox(false);
    return TweenLocalPosition(disc, Axis::Y, -kPressDepth, kPressSeconds);
}

void RoadPad::SpringBack() {
    // The rider leaves within a frame of landing, so this cuts the dip short and the disc only gives a little.
    if (currentModel) TweenLocalPosition(*currentModel, Axis::Y, 0, kSpringSeconds);
}

void RoadPad::Revive() {
    SoundManager::Instance().audioSource->SetTime(startTime / 1000.0);
    const Vec3 spot{0, Height(), QV::RoadManager::DistanceAt(startTime)};
    Object().SetPosition(spot);
    CurrentPlayer().Object().SetPosition(spot);
    CurrentPlayer().modelNode->SetLocalRotation(kNoRotation);

    // Inactive boxes are included, because in a row of discs some may lie under a parent that is
    // switched off.
    for (StartRoadAction* start : Object().GetAllInChildren<StartRoadAction>(Inactive::Include)) {
        start->Object().SetActive(false);
        start->discModel->SetLocalPosition({});
    }
    auto& end = EndBox->Require<EndRoadAction>();
    // Lets the end box fire again for the hop off this piece; isRevive makes that hop's landing
    // skip the splash.
    end.Enter = false;
    end.isRevive = true;
}

void RoadDisc::Init() {
    Place();
    EquipDisc(Object().Require("model"), *StartBox);
    EquipEndBox(*EndBox);
    RoadObj::Init();
}

void RoadDiscMove::Init() {
    RoadDisc::Init();
    auto scope = Split(NoteData()->MoveScope, ",");
    // Guarantees two entries to read below: a cell without a comma gets an empty second one, and
    // parts past the second are dropped. A part that does not parse counts as 0.
    scope.resize(2);
    loopMove = &Object().Add<LoopMove>();
    loopMove->Slide(TryParseFloat(scope[0]).value_or(0), TryParseFloat(scope[1]).value_or(0),
                    GlobalDataManager::Instance().GetFloat("RoadSpeed", 5));
}

void RoadDiscMove::Revive() {
    loopMove->isStart = false;
    RoadDisc::Revive();
}

void RoadDiscArray::Init() {
    Place();
    // Both rows are equipped, whichever of them the pattern is about to show.
    for (const auto& disc : modelList) EquipDisc(*disc, disc->Require("Active/StartBox"));
    EquipEndBox(*EndBox);
    ShowPattern(NoteData()->TSLine);
    RoadObj::Init();
}

// Only the exact text "1,1" picks the pair; other text goes to the row of three. "1,0,1" starts at
// index 0 and makes the outer discs solid and the middle one not.
void RoadDiscArray::ShowPattern(const std::string& pattern) {
    const bool pair = pattern == kPairPattern;
    Object().Require("model/modelParent").SetActive(!pair);
    Object().Require("model/modelParent (1)").SetActive(pair);

    size_t index = pair ? kFirstOfPair : 0;
    for (const std::string_view part : Split(pattern, ",")) {
        // Parts beyond the last disc are ignored.
        if (index == modelList.size()) break;
        const SceneObject& disc = *modelList[index++];
        disc.Require("Active").SetActive(part == "1");
        disc.Require("UnActive").SetActive(part != "1");
    }
}

void RoadDiscArray::Revive() {
    // Read before the base call, which moves the rider to x 0 and would lose the place of the
    // fall.
    const float fellAt = CurrentPlayer().Object().Position().x;
    RoadPad::Revive();

    std::vector<float> solid;
    for (const auto& disc : modelList) {
        // Tested in the hierarchy, since a disc of the hidden row can have its own "Active"
        // switched on.
        if (disc->Require("Active").ActiveInHierarchy()) solid.push_back(disc->Position().x);
    }
    // Without a solid disc the rider stays in the middle, where the base put it.
    if (solid.empty()) return;
    // With solid discs at -2 and 2 and a fall at 0.5, the distances are 2.5 and 1.5, so the rider
    // goes to 2.
    PlacePlayer(std::ranges::min(solid, {}, [=](float x) { return std::abs(x - fellAt); }), Height());
}

}  // namespace game
