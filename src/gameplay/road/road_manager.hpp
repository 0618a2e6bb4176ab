#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.hpp"
#include "framework/mono_singleton.hpp"
#include "gameplay/road/road_obj.hpp"

namespace game::QV {

/// Lays the current song's chart out as a road, along which distance stands for time.
class RoadManager final : public MonoSingleton<RoadManager> {
public:
    /// Units a second.
    static inline float speed = 10;

    /// Units of height to each unit of a row's `High`.
    static inline float HighRate = 1;

    /// Milliseconds by which the first and the last piece reach past their notes.
    static inline float LastAddTime = 1000;

    /// How far below the last row the final hop lands.
    static inline int LastEndRoadHightOffsetX = 2;

    /// Where a moment of the song and a row's height lie, before the level's shift.
    static float DistanceAt(float timeMs) { return speed * timeMs / 1000; }
    static float HeightOf(const QVNoteData& row) { return row.High * HighRate; }

    /// How far forward the finished road and its items are moved.
    static float Shift();

    /// Builds the road of `GameManager::SongNoteAsset` over four frames. Ask `Chart::IsPlayable` first: a chart
    /// without rows, or a piece whose kind has no template, ends the routine with `GenerateComplete` still false.
    Routine GeneratorByNote();
    void Clear();

    bool GenerateComplete = false;
    Handle<SceneObject> soundRoadGoParent;
    Handle<RoadObj> FirstRoad, LastRoad;

    /// In chart order.
    std::vector<Handle<RoadObj>> AllRoadList;

    /// One blank row, then the chart's.
    Rows<QVNoteData> RingDatas;

    /// The song's colours for the slides and for the balance bars.
    TextureRef RoadTexture2D, RoadDangangTexture2D;

private:
    void LoadTextures(int roadColor);
    /// False, with the reason in the log, if a piece cannot be built or there is none.
    bool LayPieces();
    void Append(RoadObj& piece);
};

}  // namespace game::QV
