#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/scene/scene_object.hpp"
#include "framework/tables/table_item.hpp"

namespace game {

/// One note of a song's chart, as the live runner reads it.
struct QVNoteData final : ITableItem {
    void Fields(FieldList& fields);

    /// Milliseconds from the start of the song.
    float StartTime = 0;
    int EndTime = 0;

    /// The `RoadId` of the piece that holds the note.
    int Type = 0;

    /// "start" opens a piece, "end" closes it, and "single" is a piece of one note.
    std::string StartEnd;
    float High = 0;

    /// A disc's shift to the side, and the range "a,b" over which a moving one slides.
    float Move = 0;
    std::string MoveScope;

    /// The ids of the items on the left, middle and right lanes; 0 for none.
    int Line1 = 0;
    int Line2 = 0;
    int Line3 = 0;

    /// The special lane (teshu): "2003,n" puts a moving board on lane n - 2, and disc arrays keep their pattern here.
    std::string TSLine;

    /// 1 if one of the song's stars lies here.
    int Star = 0;
    std::string Sound;

    /// What the level's builders made of this note.
    Handle<SceneObject> objLine1, objLine2, objLine3, objTSLine;
    Handle<SceneObject> road;

    /// Why no level can be built from a chart of these rows, or nothing if one can. Every time is a number of
    /// milliseconds from 0 to an hour, no row comes before the one above it, every height and shift is a finite
    /// number, every road kind is a row of the road table, every item id one of the item table, and every sound one
    /// that `isKnownSound` knows.
    static std::optional<std::string> ChartProblem(std::span<const std::shared_ptr<QVNoteData>> rows,
                                                   const std::function<bool(const std::string&)>& isKnownSound);
};

}  // namespace game
