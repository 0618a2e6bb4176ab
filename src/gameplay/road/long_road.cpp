/*
 * Turns the first and last note of a long piece into its start, its end and its scale along the
 * road, for the derived kinds to use while they set themselves up.
 */
#include "gameplay/road/long_road.hpp"

#include "gameplay/effects/renderer_setters.hpp"
#include "gameplay/items/obj_item.hpp"
#include "gameplay/road/road_manager.hpp"

namespace game {

using QV::RoadManager;

ObjItem* LongRoad::GenOneItem(const std::shared_ptr<QVNoteData>& row, int itemId, int OffsetX) const {
    return ObjItem::Create(row, itemId, OffsetX, Object().Parent());
}

float LongRoad::BeginMs(float overhangMs) const {
    return isFirst ? -RoadManager::LastAddTime : NoteData()->StartTime - overhangMs;
}

float LongRoad::EndMs(float overhangMs) const {
    return LastNoteData()->StartTime + (isLast ? RoadManager::LastAddTime : overhangMs);
}

void LongRoad::DetachEndBox(SceneObject& box, float x, float timeMs) const {
    box.SetParent(Object().Parent(), Keep::Local);
    box.SetLocalPosition({x, Height(), RoadManager::DistanceAt(timeMs)});
}

// At speed 10, 3000 ms cover 30 units, so a Length of 10 triples the z scale. It multiplies the
// present scale, so a second call would stretch the piece again.
float LongRoad::Stretch(float durationMs) {
    Vec3 scale = Object().LocalScale();
    scale.z *= RoadManager::DistanceAt(durationMs) / Length;
    Object().SetLocalScale(scale);
    return scale.z;
}

void LongRoad::HidePreviousEndBox() const {
    if (preRoad && preRoad->EndBox) preRoad->EndBox->SetActive(false);
}

// The texture goes into the shared material, so it shows on whatever else uses that material.
void LongRoad::DressTrough(SetTexture& surface, float zScale) {
    surface.Target().SharedMaterial()->SetTexture(RoadManager::Instance().RoadTexture2D);
    surface.SetTiling(0, zScale);
}

}  // namespace game
