#pragma once

#include <memory>

#include "framework/tables/level_tables.hpp"
#include "framework/tables/qv_note_data.hpp"
#include "gameplay/road/game_obj.hpp"

namespace game {

/// Something on one lane of one chart row, which answers once when the rider touches it.
class ObjItem : public GameObj {
public:
    /// Null, with a line in the log, for an id that the tables do not know or whose model has no template.
    static ObjItem* Create(const std::shared_ptr<QVNoteData>& row, int itemId, int lane, SceneObject* root);

    QVNoteData* NoteData() const override { return qVNoteData.get(); }
    void SetParam(std::shared_ptr<QVNoteData> data, std::shared_ptr<ItemData> idata, int x);

    /// Plays the row's sound and the item's effect, and adds its worth to the score.
    virtual void Hit();

    /// The row of the hair colour that it shows, or 0.
    int RandomColorID = 0;

    /// Both are empty on the diamonds of the level end, which belong to no chart.
    std::shared_ptr<QVNoteData> qVNoteData;
    std::shared_ptr<ItemData> itemData;

    /// The lane: -1, 0 or 1.
    int OffsetX = 0;

protected:
    void Init() override;

    bool IsOnLeftLane() const { return OffsetX == -1; }

    /// For an item that leans in from a wall, and is drawn for one side only.
    void TurnAround(bool turned) { Object().SetLocalEuler({0, turned ? 180 : 0, 0}); }
};

}  // namespace game
