/*
 * Cuts lanes out of road and ramp blocks and tilts whole roads. A block holds one object per lane,
 * bound by Fields in the order left, middle, right, and Remove hides those that a lane set marks.
 * On the channel without lane lines it also swaps the materials of lanes beside the gap.
 */
#include "legacy_modes/ball_runner/road_pieces.hpp"

#include "engine/render/renderer.hpp"
#include "framework/my_data_manager.hpp"

namespace game::ball {

REGISTER_COMPONENT(NormalRoad);
REGISTER_COMPONENT(NormalRoadBlock);
REGISTER_COMPONENT(RampEnd);
REGISTER_COMPONENT(RoadEnd);
REGISTER_COMPONENT(RoadSoonEnd);
REGISTER_COMPONENT(UvMoverStart);

bool IsNoLineChannel() { return MyDataManager::OtherChannel.Get() == "122_xinchangjing"; }

void IRoadBlock::Fields(FieldList& fields) {
    fields("left", m_blockArr[0])("middle", m_blockArr[1])("right", m_blockArr[2]);
}

void NormalRoadBlock::Fields(FieldList& fields) {
    IRoadBlock::Fields(fields);
    fields("noLine", m_noLineMat)("oneLine", m_oneLineMat)("oneLineInv", m_oneLineInvMat);
}

void NormalRoadBlock::SetLaneMaterial(int lane, const MaterialRef& material) {
    // A block may lack a lane piece or a material; that lane then keeps its look.
    if (!m_blockArr[lane] || !material) return;
    if (auto* renderer = m_blockArr[lane]->Get<Renderer>()) renderer->SetMaterial(material);
}

void NormalRoadBlock::Use(const MaterialRef& material) {
    for (int lane = 0; lane < kLaneCount; ++lane) SetLaneMaterial(lane, material);
}

void NormalRoadBlock::Remove(const LaneSet* removeIndexArr) {
    if (!removeIndexArr) return;
    const bool mendLines = IsNoLineChannel();
    bool leftGone = false, middleGone = false;
    // The order from left to right matters, as a later case may overwrite an earlier one. With
    // left and right gone, the middle first gets the one-line material and then the no-line one;
    // with only right gone it gets the inverse one.
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (!(*removeIndexArr)[lane]) continue;
        if (m_blockArr[lane]) m_blockArr[lane]->SetActive(false);
        if (!mendLines) continue;
        if (lane == 0) {
            SetLaneMaterial(1, m_oneLineMat);
            leftGone = true;
        } else if (lane == 1) {
            SetLaneMaterial(2, m_noLineMat);
            middleGone = true;
        } else if (middleGone) {
            SetLaneMaterial(0, m_noLineMat);
        } else if (leftGone) {
            SetLaneMaterial(1, m_noLineMat);
        } else {
            SetLaneMaterial(1, m_oneLineInvMat);
        }
    }
}

void RampEnd::Remove(const LaneSet* removeIndexArr) {
    if (!removeIndexArr) return;
    // Set even when the lane set marks no lane; a null set leaves it as it was.
    HasRemoved = true;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if ((*removeIndexArr)[lane] && m_blockArr[lane]) m_blockArr[lane]->SetActive(false);
    }
}

void ActionLean::Generation() {
    RoadGo->SetLocalEuler({0, 0, Angle});
    if (auto* road = RoadGo->Get<IRoad>()) road->Angle = Angle;
}

}  // namespace game::ball
