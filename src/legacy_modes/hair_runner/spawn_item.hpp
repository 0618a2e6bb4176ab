#pragma once

#include <fmt/format.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "framework/prelude.hpp"
#include "framework/tables/note_data.hpp"
#include "legacy_modes/hair_runner/spawn_item_types.hpp"

namespace game::hair {

class MoveStageItem;

/// One stair code of a lane, at its time.
struct StairData {
    float StartTime = 0;
    int StairType = 0;
};

/// A whole stair run of one lane: its codes in time order, with their times.
struct FullStairData {
    std::vector<float> StartTime;
    std::vector<int> StairType;
    int Line = 0;
};

struct StairSectionTime {
    float StartTime = 0;
    float EndTime = 0;
};

struct StairSectionPosZ {
    int Line = 0;
    float StartZ = 0;
    float EndZ = 0;
    float PosY = 0;
};

/// Lays the hair runner's level: a road of four-unit pieces with holes and cut edges, the moving stages, the stairs,
/// the finish and the buildings, and tells where an item of each code stands.
class SpawnItem final : public Component {
public:
    struct SwingData {
        float SwingLength = 0;
        Handle<SceneObject> SwingChair;
    };

    /// The rows of a piece of road, and their children: tiles 1..20, then the two borders.
    static constexpr int kTilesPerPiece = 20;
    static constexpr int kLanes = 5;
    static constexpr float kPieceLength = 4;

    static inline Handle<SpawnItem> Instance;

    /// Lays the road over the coming frames.
    Routine SpawnRoad();

    /// Empty when there is none.
    Template GetEntityByEItemType(EItemType type);

    Vec3 GetItemPos(int slot, float startTime, EItemType type) const;
    static float GetPosZByTime(float timeMs);
    static float GetRoadLeng(float timeMs) { return GetPosZByTime(timeMs); }
    static Vec3 GetRoadPos(int z) { return {0, -0.5f, static_cast<float>(z)}; }

    /// Hides rows of tiles: positive counts from the front, negative from the back.
    static void CutEachRoad(int flag, SceneObject& piece);
    static void GetHoleValue(const NoteData& row, float& holeZ, std::vector<int>& slots);
    void HoleOut(SceneObject* piece, float holeZ, const std::vector<int>& slots);
    void SpawnMoveStage();
    void SpawnBuilding(float length);

    bool HairInSwing(float timeMs) const;
    bool JudgeHairInMoveStage(float timeMs) const;
    bool JudgeInMoveStageByDistance(float z) const;
    SceneObject* GetParentMoveStage(float timeMs, int slot) const;

    /// Moves on over the rows that are due; answers the first and one past the last of those it passed.
    std::pair<int, int> CreateItem(const std::vector<std::shared_ptr<NoteData>>& rows);

    void SetBuildingParentActive(bool active);
    SceneObject* GetBuildingParent() const { return _buildingParent; }

    template <class T, class S>
    static std::string MyMethod(const T& t, const S& s) {
        return fmt::format("{}{}", t, s);
    }

    /// Queues the holes of the chart's rows, in order.
    void QueueHoles(const std::vector<std::shared_ptr<NoteData>>& rows);

    // Stairs.
    void SetStairData(const NoteData& row);
    void CreateStair();
    void CreateStair(Vec3 start, float startTime, float endTime, EItemType code);
    void CreateEachStair(Vec3 position, int kind);
    Vec3 GetStairPos(int run, int entry) const;
    bool DudgeRoadShouldEmpty(Vec3 position) const;
    bool DudgeHairOnStair(int lane, float timeMs) const;
    const std::string& DudgeCurrentPosZLineIndex(Vec3 position);
    float GetStairCurrentY(int slot, float z) const;
    float GetHairPositionYOnStair(int slot, float timeMs) const;
    float GetDoubleHairPositionYOnStair(int slot, float timeMs) const;

    void Fields(FieldList& fields) override;

    int _loadedItem = -1;
    std::map<std::string, Template> AllItemDic;
    std::deque<float> _swingStartTime;
    std::deque<float> _swingEndTime;
    std::deque<std::shared_ptr<NoteData>> _hole;
    std::vector<float> _swingTime;
    std::vector<MoveStage> _moveStages;
    std::vector<Handle<MoveStageItem>> _moveStageItemList;
    Signal<bool> SwitchMoveStageMaterialAction;
    Handle<SceneObject> Building;
    Handle<SceneObject> CurrentRoadFinish;
    std::map<float, std::vector<int>> HoleOutDic;
    int _roadFlag = 0;

    Template _stairGo;
    Handle<SceneObject> StaitContentOnRoadObj;
    std::vector<MaterialRef> RoadMaterial;
    int _roadMaterialIndex = 0;
    std::map<int, std::vector<StairData>> _stairDataDic;
    std::vector<FullStairData> _fullStairDatasList;
    std::map<int, std::vector<StairSectionTime>> _allStairSectionDataDic;
    std::map<int, std::vector<StairSectionPosZ>> _allStairSectionPosZDataDic;
    std::vector<Vec3> _stairVe3;
    float currentHeight = 0;
    float currentZ = 0;
    StairSectionPosZ stairSectionPosZ;
    std::string Line;

    /// The pieces laid, in order.
    std::vector<Handle<SceneObject>> LaidPieces;

private:
    struct PendingHole {
        bool pending = false;
        float z = -1;
        std::vector<int> slots;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// Where the moving stages begin and end along the road, and the first and the last of them.
    struct StageSpan {
        float first = 0;
        float last = 0;
        MoveStage firstStage;
        MoveStage lastStage;
    };

    /// Returns the parent of the last stretch of road, or none when the road lies on the clock itself.
    Handle<SceneObject> LayRoad(float length);
    void LayPlainRoad(float length, const StageSpan& stages, PendingHole& hole);
    Handle<SceneObject> LaySwingRoad(float length, const StageSpan& stages, PendingHole& hole);
    void MarkMovingStage(float z, bool atFront, const StageSpan& stages);
    SceneObject& LayPiece(SceneObject* parent, float z);
    void NextHole(PendingHole& hole);
    void CutHolesOf(SceneObject& piece, float z, PendingHole& hole);
    int EdgeCut(float z, float first, float last, bool firstPiece) const;
    void PlaceBlock(Vec3 position, bool tilted);
    SceneObject& TriggerLine(Vec3 position, const char* tag);
    const StairSectionPosZ* SpanAt(int lane, float z) const;
    const Vec3* BlockAt(int slot, float z, bool inclusive) const;

    Handle<SceneObject> _buildingParent;
    MaterialRef m_borderMaterial;

    /// The parents of the road beside the swings, below the clock.
    std::vector<Handle<SceneObject>> m_roadParents;
};

}  // namespace game::hair
