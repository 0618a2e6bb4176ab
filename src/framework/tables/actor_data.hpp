#pragma once

#include "engine/core/math.hpp"
#include "framework/tables/song_data.hpp"
#include "framework/tables/table_manager.hpp"

namespace game {

/// A character of the menu preview and the ball runner.
struct ActorData final : ITableItem {
    void Fields(FieldList& fields);
    static void Needs(TableNeeds<ActorData>& needs);
    int Key() const override { return Id; }

    LOCKTYPE UnLockType() const { return static_cast<LOCKTYPE>(LockType); }
    bool IsUnlock() const;
    void SetIsUnlock(bool value);

    bool NeedReviewRotateState() const { return NeedReviewRotate == 1; }
    bool IconNeedChangeSizeState() const { return IconNeedChangeSize == 1; }

    /// These throw `FormatError` unless the cell is "x|y".
    Vec2 IconSizeState() const;
    Vec2 IconPositionState() const;

    int Id = 0;
    std::string Name;

    /// The template's name, below "Player/".
    std::string Model;
    std::string IconImage;

    /// A `LOCKTYPE`, and the price in diamonds.
    int LockType = 0;
    int LockNum = 0;

    float Radius = 0;
    float HeightOffset = 0;
    float DiamondAddPercent = 0;
    int NeedReviewRotate = 0;
    int IconNeedChangeSize = 0;
    std::string IconSize;
    std::string IconPosition;
};

class ActorDataManager final : public TableManager<ActorData, ActorDataManager> {
public:
    static constexpr int kDefaultActorId = 3001;

    std::string TableName() const override { return "ActorData"; }

    /// The chosen character if the player owns it, else the default one.
    int PlayerIdInUse() const;
    void SetPlayerIdInUse(int id);

    /// The character on offer the first or the second time, unless it is owned already.
    std::shared_ptr<ActorData> GetNextUnlockItem(int times) const;
};

}  // namespace game
