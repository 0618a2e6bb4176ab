#pragma once

#include <memory>
#include <vector>

#include "framework/tables/level_tables.hpp"
#include "framework/tables/qv_note_data.hpp"
#include "gameplay/road/game_obj.hpp"

namespace game {

class DeadBoxAction;

/// One stretch of the road, made from a group of chart rows. It places itself on its first frame.
class RoadObj : public GameObj {
public:
    QVNoteData* NoteData() const override { return listRingData.empty() ? nullptr : listRingData.front().get(); }
    QVNoteData* LastNoteData() const { return listRingData.empty() ? nullptr : listRingData.back().get(); }

    void SetRoadData(Rows<QVNoteData> rows, std::shared_ptr<RoadData> roadRow);
    void DynamicShow() override;
    void DynamicHide(bool isStart) override;
    void SetDeadBox(bool active);

    /// The rider has left: sends the surface back up, if it was pressed down.
    virtual void SpringBack() {}

    /// Of the surface, in the world.
    float Height() const;

    void Fields(FieldList& fields) override { fields("StartBox", StartBox)("EndBox", EndBox); }

    bool isFirst = false;
    bool isLast = false;
    Rows<QVNoteData> listRingData;
    std::shared_ptr<RoadData> roadTableData;
    Handle<RoadObj> nextRoad, preRoad;

    /// Milliseconds into the song.
    float startTime = 0;
    float endTime = 0;

    /// The hop from this piece to the next is under way.
    bool isJumping = false;
    Handle<SceneObject> StartBox, EndBox;
    std::vector<Handle<DeadBoxAction>> DeadBox;

protected:
    /// Puts the piece at its height, where that moment of the song lies.
    void PlaceAt(float timeMs, float sideways = 0);

    /// Makes the box launch the hop to the next piece.
    void EquipEndBox(SceneObject& box);

    template <class Trigger>
    Trigger& Equip(SceneObject& box) {
        Trigger& trigger = box.Add<Trigger>();
        trigger.Owner = this;
        return trigger;
    }
};

/// The piece that holds the row, if it is of that kind.
template <class Kind = RoadObj>
Kind* PieceOf(const QVNoteData& row) {
    return row.road ? row.road->Get<Kind>() : nullptr;
}

}  // namespace game
