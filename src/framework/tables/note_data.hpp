#pragma once

#include <string>

#include "framework/tables/table_item.hpp"

namespace game {

/// One row of a chart of the hair runner.
struct NoteData final : ITableItem {
    void Fields(FieldList& fields);

    float StartTime = 0;
    int Type = 0;
    int IsStart = 0;
    int HairColor = 0;
    int AIHairColor = 0;
    int Line1 = 0;
    int Line2 = 0;
    int Line3 = 0;
    int Line4 = 0;
    int EffectType = 0;
    int SoundEffect = 0;
    std::string Line;
    std::string movable;
    std::string progress;
    std::string Stair;
};

}  // namespace game
