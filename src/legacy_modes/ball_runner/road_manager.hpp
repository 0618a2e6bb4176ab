#pragma once

#include <list>
#include <memory>
#include <vector>

#include "content/text_asset.hpp"
#include "engine/core/time.hpp"
#include "framework/mono_singleton.hpp"
#include "framework/tables/ring_data.hpp"
#include "legacy_modes/ball_runner/obstacles.hpp"

namespace game::ball {

class IRoad;

/// The object under which the whole route lies. The ball stands still and this moves back beneath it.
class RouteParent final : public Component {
public:
    static inline Handle<RouteParent> Instance;

    /// Back along its own axis, by `speed` units a second over this step; a negative time moves it forward again.
    void MoveForward(float speed) { MoveForward(speed, static_cast<float>(Time::Delta())); }
    void MoveForward(float speed, float deltaTime);

private:
    void OnCreate() override { Instance = this; }
};

/// Turns a chart of `RingData` rows into the roads of one level, a step lower each, tilted as a whole.
class RoadManager final : public MonoSingleton<RoadManager> {
public:
    /// Builds the level in one call, from `noteAsset` or else the current song's chart. The pick-ups in the air
    /// settle in the physics steps that follow, and each road's objects move under the route once they have.
    void GeneratorByNote(TextAsset noteAsset = nullptr);

    /// Takes down the level and forgets its rows.
    void Clear();

    void GenerateRoadEnd(IRoad& road, SceneObject& endRoadGo, int number);
    void GenerateRoadSoonEnd(IRoad& road, SceneObject& endRoadGo, int number);
    void SetBuildingParent(SceneObject& parent);
    void EndGame() { m_BuildingList.clear(); }

    /// Puts a newly loaded ball back under the level, expecting the first note.
    void AttachPlayerAgain() { Start(AttachPlayer()); }

    Handle<Rampway> LastRampway;
    Handle<SceneObject> MapParent;
    Handle<RouteParent> routeParent;
    bool GenerateComplete = false;

    /// What the road being built has placed, to go under the route once its heights are settled.
    std::vector<Handle<SceneObject>> ObstacleList;

    /// Milliseconds: the time of the chart's last row.
    float EndNoteTime = 1;
    std::vector<Handle<SceneObject>> m_BuildingList;

    /// The run's rows and blocks in the order they were built, and the rows with a note to touch.
    std::list<std::shared_ptr<RingData>> AllRingDataLink;
    std::list<std::shared_ptr<RingData>> SoundPointRingDataLink;
    std::list<Handle<ObsBlock>> ObstacleLink;
    DepartData departData;

    /// Every row of the level, the intro and closing records included.
    Rows<RingData> RingDatas;

    /// In order, the first road first.
    std::vector<Handle<IRoad>> Roads;

private:
    void ClearRunLists();
    /// False for a chart that gives no rows.
    bool ReadChart(const TextAsset& text);
    void AddClosingRows();
    std::vector<int> LinkRows();
    void BuildRoads(SceneObject& route, const std::vector<int>& roadStarts);
    Routine MoveUnderRoute(std::vector<Handle<SceneObject>> obstacles);
    Routine AttachPlayer();
};

}  // namespace game::ball
