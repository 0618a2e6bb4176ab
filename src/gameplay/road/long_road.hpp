#pragma once

#include "gameplay/road/road_obj.hpp"

namespace game {

class ObjItem;
class SetTexture;

/// What the kinds share that last from one note to another.
class LongRoad : public RoadObj {
public:
    /// Adds an item to the road itself, which is neither streamed nor counted towards a perfect score.
    ObjItem* GenOneItem(const std::shared_ptr<QVNoteData>& row, int itemId, int OffsetX) const;

    void Fields(FieldList& fields) override { RoadObj::Fields(fields("Length", Length)); }

    /// Of the template, as it is scaled there.
    int Length = 10;

protected:
    /// Milliseconds by which a channel reaches past each of its notes, so that the whole board is on it.
    static constexpr float kOverhangMs = 100;

    /// The first piece begins behind the rider; any other that many milliseconds before its first note.
    float BeginMs(float overhangMs) const;

    /// The last piece runs on to the level end; any other that many milliseconds past its last note.
    float EndMs(float overhangMs) const;

    /// Moves the box out of the piece, so that it is not stretched, to where that moment lies.
    void DetachEndBox(SceneObject& box, float x, float timeMs) const;

    /// Scales the piece to that duration, and answers its new scale along z.
    float Stretch(float durationMs);

    void HidePreviousEndBox() const;

    /// Gives the walls the colours of the song. The water needs nothing: its pattern lies in the world.
    static void DressTrough(SetTexture& surface, float zScale);
};

}  // namespace game
