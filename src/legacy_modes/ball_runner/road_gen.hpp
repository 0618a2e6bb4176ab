#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/scene/template.hpp"
#include "framework/tables/ring_data.hpp"
#include "legacy_modes/ball_runner/obstacle_gen.hpp"
#include "legacy_modes/ball_runner/road_pieces.hpp"

namespace game::ball {

enum class RoadType { Normal = 3, Normal2 = 4, End = 999 };
ENUM_NAMES(RoadType, Normal, Normal2, End)

class Rampway;

/// Which lanes of one block are cut away. Blocks of a gap between two cuts share the later row's lanes.
struct RoadRemoveData {
    bool NeedRemove = false;
    std::shared_ptr<LaneSet> RemoveIndexArr;
};

/// Builds one road from its rows.
class IRoadGen {
public:
    IRoadGen(std::vector<std::shared_ptr<RingData>> rows, SceneObject& parent)
        : m_parent(&parent), ringDataArr(std::move(rows)) {}
    virtual ~IRoadGen() = default;

    virtual void Generate() {}
    virtual void AddComponent(SceneObject& block) = 0;

    /// Where the last road was put: each one lies a step below the one before.
    static inline Vec3 lastPosition{};

    RoadType roadType = RoadType::Normal;
    SceneObject* m_parent;
    std::vector<std::shared_ptr<RingData>> ringDataArr;
    bool m_isFirst = false;
    std::map<std::type_index, std::unique_ptr<IObstacleGen>> m_obstacleGen;
    std::map<std::type_index, std::unique_ptr<IActionGen>> m_actionGen;
    std::shared_ptr<RingData> m_nextRoadFirstRingData;
    Handle<IRoad> Road;
    int Number = 0;
};

class NormalRoadGen final : public IRoadGen {
public:
    NormalRoadGen(std::vector<std::shared_ptr<RingData>> rows, SceneObject& parent);

    void Generate() override;
    void AddComponent(SceneObject&) override {}

    void AnalysisAction(const std::shared_ptr<RingData>& ringData, Vec3 pos, SceneObject& obstacleParent);
    void CheckAirPoint(const RingData& data, SceneObject& go, SceneObject* arrowGo = nullptr);

    /// The generator kept for the kind T, made when there is none yet, moved to `pos`.
    template <class T>
    IObstacleGen& GetObstacleGen(Vec3 pos);

private:
    /// Places one of kind T at `pos` on the road, and lists it for the move under the route.
    template <class T>
    SceneObject* Place(Vec3 pos);

    template <class T>
    void AddSoundPoint(const std::shared_ptr<RingData>& data, int lane, float yOffset, float z, bool& hasSoundPoint);
    template <class T>
    void AddObsBlock(const std::shared_ptr<RingData>& data, int lane, float yOffset, float z, int obsBlockNum);

    void PlaceRows(SceneObject& roadObject);
    void PlaceFall(IRoad& road, int startBlock, int blockCount);
    void LayBlocks(IRoad& road, int startBlock, int blockCount);
    void PlaceLane(const std::shared_ptr<RingData>& row, int lane, int code, float z, bool& hasSoundPoint);
    void PlaceRow(const std::shared_ptr<RingData>& row, float z);
    void StartRampFlight(Rampway& rampway);
    void MarkRemoval(int lane, const RingData& row, const RingData* prev);

    Handle<SceneObject> m_road;
    bool m_firstDepart = true;
    bool m_firstHam = true;
    Template m_blockTemplate;

    // The state of one build.
    std::vector<RoadRemoveData> m_removeSlots;
    int m_rowBase = 0;
    float m_hamEnd = -1;
    Handle<RampEnd> m_rampEnd;
};

/// How a road's lanes end up centred, and how many are left, once the lanes of one block are cut.
void CentreAfterRemoval(const LaneSet& removed, RoadCenter& centre, int& count);

}  // namespace game::ball
