/*
 * Lays a row of boxes beyond the last chart row, coloured and labelled for the multipliers, and
 * runs the effects along it. GeneratorByNote instantiates the road if there is none yet, otherwise
 * reuses it, and adds missing boxes one a frame. Distances are counted in places, each one Scale
 * long. PointAt measures them from GameEndRoad, so the road has to be moved first. Apart from
 * Show, the effect calls need the parts that CreateRoad finds.
 */
#include "gameplay/level_end/game_end_manager.hpp"

#include <array>

#include "content/sound_manager.hpp"
#include "engine/core/fresh_start.hpp"
#include "engine/scene/template.hpp"
#include "engine/text/text_3d.hpp"
#include "framework/game_log.hpp"
#include "framework/global_func.hpp"
#include "gameplay/effects/renderer_setters.hpp"
#include "gameplay/effects/restart.hpp"
#include "gameplay/effects/rt_mono.hpp"
#include "gameplay/effects/sound_tag_type.hpp"
#include "gameplay/items/item_box_action.hpp"
#include "gameplay/road/road_manager.hpp"

namespace game {
namespace {

const bool kFresh = FreshStart::Keep(GameEndManager::Scale);

using QV::RoadManager;

constexpr std::array kPalette{"#4EEBFF", "#12DAE2", "#1EC6EC", "#3DB1F2", "#6892F9", "#9F86FD", "#E27BE7",
                              "#FF74BB", "#FE8791", "#FF9972", "#FC9B4B", "#FCB04B", "#FFD44D", "#FFE164",
                              "#E2FE4E", "#CCFF55", "#93FE69", "#7AFF6D", "#49FF93", "#49FFA8"};

constexpr char kColoredPart[] = "Finish_multiple (3)/multiple";

/// The final hop passes over the places before this one.
constexpr int kFirstFilledPlace = 2;

/// The labels' parent is scaled down by this much.
constexpr float kLabelUnits = 100;
constexpr float kLabelOffset = 200;

}  // namespace

Routine GameEndManager::GeneratorByNote() {
    // Stays false when the chart is empty, and otherwise until the last box and the chest are in
    // place.
    GenerateComplete = false;
    // The stretch follows the chart's last row, so there is nothing to place it after.
    if (RoadManager::Instance().RingDatas.empty()) {
        GameLog::Error("There is no chart row to end the level after");
        co_return;
    }
    const bool isFirstBuild = !GameEndRoad;
    if (isFirstBuild) CreateRoad();
    MoveToSongEnd();
    ResetRewards();
    for (SceneObject* part : {m_slowdown, m_ribbons, m_chest, m_fireworks}) part->SetActive(false);
    if (!isFirstBuild) Show(false);

    // The count is kept, so that what an abandoned load leaves undone is finished by the next.
    const int leadInBoxes = AddCubeNumber + 1;
    const int rowCount = GameEndConfigDataManager::Instance().GetAllCount();
    // The count goes up only after the wait, so a run dropped at the wait has not counted a box
    // that it did not add. Once every box exists, later songs skip the loop.
    while (m_boxCount < leadInBoxes + rowCount) {
        co_await NextFrame{};
        const int box = m_boxCount++;
        box < leadInBoxes ? AddLeadInBox(box) : AddMultiplierBox(box - leadInBoxes);
    }
    m_chest->SetPosition(PointAt(AddCubeNumber + rowCount - 0.2f));
    GenerateComplete = true;
}

void GameEndManager::CreateRoad() {
    GameEndRoad = &Instantiate("GamePrefab/" + GlobalFunc::GetParamForChannel("GameEndRoad"), &Object());
    const auto& parts = GameEndRoad->Require<RTMono>();
    m_box = parts.FindGameObject("模型");
    m_label = parts.FindGameObject("字体");
    m_slowdown = parts.FindGameObject("减速点");
    m_rewards = parts.FindGameObject("奖励节点");
    m_ribbons = parts.FindGameObject("彩带节点");
    m_chest = parts.FindGameObject("宝箱");
    m_fireworks = parts.FindGameObject("烟花");

    // Box spacing, PointAt and the braking distance in RewardSlowdownAction all use this length,
    // so it is read before any box is placed.
    Scale = m_box->LocalScale().z;
    m_box->SetActive(false);
    m_label->SetActive(false);

    // The gate at the end of the last slide, which is shifted forward as the stretch is not.
    const Handle<SceneObject> gate = parts.FindGameObject("水道终点");
    // MoveToSongEnd takes this offset off the road's own height, so the gate has it added back.
    // The shift is added to the gate's current z, so this must run just once for each road.
    const float height = RoadManager::LastEndRoadHightOffsetX * RoadManager::HighRate + 0.1f;
    gate->SetLocalPosition({gate->LocalPosition().x, height, gate->LocalPosition().z + RoadManager::Shift()});
}

void GameEndManager::MoveToSongEnd() {
    const QVNoteData& last = *RoadManager::Instance().RingDatas.back();
    const float height = (last.High - RoadManager::LastEndRoadHightOffsetX) * RoadManager::HighRate;
    GameEndRoad->SetPosition({0, height, RoadManager::DistanceAt(last.StartTime + RoadManager::LastAddTime)});
}

void GameEndManager::ResetRewards() const {
    // Boxes that have been switched off would be missed without Include.
    for (ItemBoxAction* box : m_rewards->GetAllInChildren<ItemBoxAction>(Inactive::Include)) {
        box->Enter = false;
        box->Owner->Object().SetActive(true);
    }
}

SceneObject& GameEndManager::AddBox(int place) const {
    SceneObject& box = Clone(*m_box, m_box->Parent());
    box.SetLocalPosition(kForward * (place * Scale));
    box.SetActive(place >= kFirstFilledPlace);
    return box;
}

void GameEndManager::AddLeadInBox(int place) const { AddBox(place).Require(kColoredPart).SetActive(false); }

void GameEndManager::AddMultiplierBox(int index) const {
    const auto& rows = GameEndConfigDataManager::Instance().GetAllItem();
    const int place = AddCubeNumber + index;
    auto& paint = AddBox(place).Require(kColoredPart).Require<ColorPropertySetter>();
    // The 20 colours go by place and wrap round: index 0 stands at place 10 and takes entry 10,
    // while index 10 takes entry 0.
    paint.MaterialColor = *Color::FromHex(kPalette[place % kPalette.size()]);

    // The chest stands on the last box, in place of a label.
    SceneObject& label = Clone(*m_label, m_label->Parent());
    // Place 10 with a Scale of 2 gives 2200 here, which is 22 units once the parent's scale is
    // applied.
    label.SetLocalPosition(kForward * (place * Scale * kLabelUnits + kLabelOffset));
    label.Require<Text3D>().SetText("X" + std::to_string(rows[index]->bet));
    label.SetActive(index + 1 < std::ssize(rows));
}

void GameEndManager::Show(bool isActive) {
    if (GameEndRoad) GameEndRoad->SetActive(isActive);
}

void GameEndManager::ShowChest() {
    SoundManager::Instance().PlayOnShot(SoundTagType::FinalJump);
    m_chest->SetActive(true);
}

Vec3 GameEndManager::SetSlowdownBox(int bet) {
    // For bet 3 the brake goes to place 11 and the answer is place 13. The gap must stay at two
    // boxes, the distance from which RewardSlowdownAction works out its braking.
    m_slowdown->SetPosition(PointAt(AddCubeNumber + bet - 2));
    m_slowdown->SetActive(true);
    return PointAt(AddCubeNumber + bet);
}

void GameEndManager::PlayYanhua() { Restart(*m_fireworks); }

void GameEndManager::SetEffect(int bet) {
    SoundManager::Instance().PlaySound(SoundTagType::Final);
    // Half a box before the stopping point that SetSlowdownBox gives for the same bet: place 12.5
    // for bet 3.
    m_ribbons->SetPosition(PointAt(AddCubeNumber + bet - 0.5f));
    Restart(*m_ribbons);
}

Vec3 GameEndManager::PointAt(float place) const { return GameEndRoad->Position() + kForward * (place * Scale); }

}  // namespace game
