/*
 * Lays out three kinds of water slide from the times of their notes. Each Init places the piece,
 * fits its surface to the length of its span, and calls RoadObj::Init last. The slide with
 * separate lanes also switches its jump strips and the gap between them on and off, which the
 * strips ask for on a throw and on a landing, and puts the rider back in a lane on a revive.
 */
#include "gameplay/road/water_channels.hpp"

#include <algorithm>

#include "engine/render/spline_mesh.hpp"
#include "framework/tables/model_data.hpp"
#include "gameplay/effects/renderer_setters.hpp"
#include "gameplay/player/current_player.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/road/triggers/dead_box_action.hpp"

namespace game {
namespace {

using QV::RoadManager;

constexpr int kRampModel = 16;
constexpr float kCurveSectionLength = 2;

/// The curve's edging, and the units of curve over which its pattern runs once.
constexpr int kTrimMaterial = 1;
constexpr float kTrimRepeatLength = 3 * 12;

}  // namespace

REGISTER_COMPONENT(RoadWaterChannel);
REGISTER_COMPONENT(RoadWaterChannelCurve);
REGISTER_COMPONENT(RoadWaterChannelSingle);

void RoadWaterChannel::Fields(FieldList& fields) { LongRoad::Fields(fields("setTexture", setTexture)); }

void RoadWaterChannel::Init() {
    PlaceAt(BeginMs(kOverhangMs));
    DetachEndBox(*EndBox, Object().LocalPosition().x, EndMs(0));
    EquipEndBox(*EndBox);
    DressTrough(*setTexture, Stretch(EndMs(kOverhangMs) - BeginMs(kOverhangMs)));

    const auto ramp = ModelDataManager::Instance().GetItem(kRampModel);
    // Without that model row, a next piece or a rise there is no ramp, so showing and hiding must
    // allow for a null handle.
    if (ramp && nextRoad && nextRoad->NoteData()->High > LastNoteData()->High) m_ramp = &ramp->CreateModel(EndBox);
    RoadObj::Init();
}

void RoadWaterChannel::DynamicShow() {
    if (m_ramp) m_ramp->SetActive(true);
    LongRoad::DynamicShow();
}

void RoadWaterChannel::DynamicHide(bool isStart) {
    if (m_ramp) m_ramp->SetActive(false);
    LongRoad::DynamicHide(isStart);
}

void RoadWaterChannelCurve::Fields(FieldList& fields) {
    RoadObj::Fields(fields("splineComputer", splineComputer)("splineMesh", splineMesh)("FarEnd", m_farEnd));
}

void RoadWaterChannelCurve::Init() {
    // These two times are set before the rest, as the placing, the end box and the spline's length
    // derive from them, and PointAt later maps song times over the same span.
    startTime = BeginMs(kOverhangMs);
    endTime = EndMs(kOverhangMs) + (isLast ? RoadManager::LastAddTime : 0);
    splineMesh->SharedMaterial()->SetTexture(RoadManager::Instance().RoadTexture2D);

    PlaceAt(startTime);
    DetachEndBox(*EndBox, Object().LocalPosition().x, endTime);
    EquipEndBox(*EndBox);
    LaySpline(RoadManager::DistanceAt(endTime - startTime));
    RoadObj::Init();
}

void RoadWaterChannelCurve::LaySpline(float length) {
    const int count = splineComputer->PointCount();
    for (int index = 0; index < count; ++index) {
        Vec3 point = splineComputer->Point(index);
        // Spreads the points evenly and keeps their sideways sway: five points over a length of 40
        // lie 0, 10, 20, 30 and 40 ahead. It takes at least two points, or the division is by
        // zero.
        point.z = Object().Position().z + length * index / (count - 1);
        splineComputer->SetPoint(index, point);
    }
    // The cast drops the fraction, so a length of 41 gives 20 sections.
    splineMesh->count = static_cast<int>(length / kCurveSectionLength);
    m_farEnd->SetLocalPosition(kForward * length);

    SetTexture& trim = splineMesh->Object().Require<SetTexture>();
    trim.index = kTrimMaterial;
    trim.SetTiling(length / kTrimRepeatLength, 1);
}

Vec3 RoadWaterChannelCurve::PointAt(float timeMs) const {
    const Vec3 world = splineComputer->PositionAt(InverseLerp(startTime, endTime, timeMs));
    return Object().Parent()->InverseTransformPoint(world);
}

void RoadWaterChannelSingle::Fields(FieldList& fields) {
    LongRoad::Fields(fields("setTexture", setTexture)("waterChannel", waterChannel)("JumpBox", JumpBox));
}

void RoadWaterChannelSingle::Init() {
    // Linked lanes begin where the channel before them ends, and end where the next begins.
    const bool linked = roadTableData->IsLink == 1;
    const float overhang = linked ? -kOverhangMs : kOverhangMs;
    PlaceAt(BeginMs(overhang));
    if (linked) {
        HidePreviousEndBox();
    } else {
        DetachEndBox(*EndBox, Object().LocalPosition().x, EndMs(0));
        EquipEndBox(*EndBox);
    }
    const float zScale = Stretch(EndMs(overhang) - BeginMs(overhang));
    for (const auto& surface : setTexture) DressTrough(*surface, zScale);
    RoadObj::Init();
}

void RoadWaterChannelSingle::SetActiveJumpBox(bool active) {
    for (const auto& box : JumpBox) box->SetActive(active);
    // A crossing cut short by the hop off the end leaves strips and gap off, as its landing then
    // does not rearm them; Revive turns them on again.
    SetDeadBox(active);
}

void RoadWaterChannelSingle::Revive() {
    SetActiveJumpBox(true);
    for (const auto& box : DeadBox) box->Enter = false;
    CurrentMover().JumpOverAction = {};

    // The index found among the strips is used on the lanes, so both lists must have the same
    // order. If no strip has thrown the rider yet, it goes to the first lane.
    const auto thrownBy = std::ranges::find(JumpBox, currentJumpBox.Get(), &Handle<SceneObject>::Get);
    const size_t lane = thrownBy == JumpBox.end() ? 0 : thrownBy - JumpBox.begin();
    PlacePlayer(waterChannel[lane]->Position().x, Height());
}

}  // namespace game
