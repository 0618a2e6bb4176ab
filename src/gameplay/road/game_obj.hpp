#pragma once

#include "engine/scene/component.hpp"
#include "framework/tables/qv_note_data.hpp"

namespace game {

/// Something in a level: a road piece, an item or an actor. One that belongs to a chart row is shown and hidden by it.
class GameObj : public Component {
public:
    virtual const QVNoteData* NoteData() const { return nullptr; }

    /// The player whom it killed goes on.
    virtual void Revive() {}

    virtual void DynamicShow() { Object().SetActive(true); }

    /// `isStart` tells the hiding of what is still far ahead from that of what has been passed.
    virtual void DynamicHide(bool /*isStart*/) { Object().SetActive(false); }

protected:
    /// On the first frame. An override ends by calling this one, which decides the first visibility a second later.
    virtual void Init();

private:
    void OnFirstFrame() final { Init(); }
    Routine DecideFirstVisibility();
};

/// A character.
class ActorObj : public GameObj {};

}  // namespace game
