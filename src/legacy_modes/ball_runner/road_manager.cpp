/*
 * Builds a level from a chart and takes it down again. GeneratorByNote empties the run's lists,
 * creates a map object with the route beneath it, reads the rows, fills in the closing ones, links
 * them and builds a road from each stretch that may be instantiated. What cannot finish in that
 * call goes on in routines: a road's placed objects join the route once the flights have settled,
 * and the ball joins the map once it exists.
 */
#include "legacy_modes/ball_runner/road_manager.hpp"

#include "framework/game_log.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/table_parser.hpp"
#include "gameplay/run/game_manager.hpp"
#include "legacy_modes/ball_runner/obstacle_gen.hpp"
#include "legacy_modes/ball_runner/player.hpp"
#include "legacy_modes/ball_runner/player_mgr.hpp"
#include "legacy_modes/ball_runner/road_gen.hpp"
#include "legacy_modes/ball_runner/road_pieces.hpp"

namespace game::ball {

REGISTER_COMPONENT(RouteParent);

namespace {

// Makes a new row on each call, because LinkRows and AddClosingRows write links and flags into
// rows, and a shared one would carry them from level to level.
std::shared_ptr<RingData> Record(int type, int path = 0, int startTime = 0, int endTime = 0, int line0 = 0) {
    auto row = std::make_shared<RingData>();
    row->Type = type;
    row->Path = path;
    row->StartTime = startTime;
    row->EndTime = endTime;
    row->Line0 = line0;
    return row;
}

/// The intro: a road that starts the level, a note, and an end that throws the ball onto the song's first road.
Rows<RingData> IntroRecords() {
    return {Record(RingData::kRoadStart), Record(RingData::kNote, 0, 500),
            Record(RingData::kRoadEnd, 1200, 0, 1550, Code(ObstacleType::RampFullStart))};
}

template <class Marker, class Gen>
void PlaceMarker(RoadManager& manager, IRoad& road, SceneObject& endRoadGo) {
    SceneObject& route = manager.routeParent->Object();
    // The block's world position is converted to the route's frame, since the marker is generated
    // under the route. It goes into the road's own list, not the manager's ObstacleList.
    Gen gen(route.InverseTransformPoint(endRoadGo.Position()));
    if (SceneObject* marker = gen.Generate(route, road.ObstacleList)) marker->Require<Marker>().Road = &road;
}

}  // namespace

void RouteParent::MoveForward(float speed, float deltaTime) {
    SceneObject& object = Object();
    // The local rotation turns the step onto the route's own axis. At speed 10 and a step of 0.02
    // s the route moves 0.2 units.
    object.SetLocalPosition(object.LocalPosition() + object.LocalRotation() * -kForward * (speed * deltaTime));
}

void RoadManager::ClearRunLists() {
    AllRingDataLink.clear();
    SoundPointRingDataLink.clear();
    ObstacleLink.clear();
    departData.EndGame();
    // MoveUnderRoute waits on this list, so flights left from an earlier level would hold up the
    // objects of the new one.
    GameManager::Instance().FixesdUpdateActionList.clear();
    GameManager::Instance().StarValues.clear();
    ObstacleList.clear();
    Roads.clear();
    LastRampway = nullptr;
}

void RoadManager::Clear() {
    // Without this, a routine still waiting for a ball or for flights could wake after its level
    // is gone.
    StopAllRoutines();
    Destroy(MapParent.Get());
    MapParent = nullptr;
    routeParent = nullptr;
    ClearRunLists();
    RingDatas.clear();
    GenerateComplete = false;
}

void RoadManager::GeneratorByNote(TextAsset noteAsset) {
    GenerateComplete = false;
    // The lists belong to one level: a second build must not judge the rows, or settle the ramps, of the first.
    ClearRunLists();
    SceneObject& map = SceneObject::Create("MapParent");
    MapParent = &map;
    SceneObject& route = SceneObject::Create("RouteParent", &map);
    routeParent = &route.Add<RouteParent>();

    // Without rows the build ends here: GenerateComplete stays false, and the empty map and route
    // remain until Clear.
    if (!ReadChart(noteAsset ? noteAsset : GameManager::Instance().SongNoteAsset)) return;
    AddClosingRows();
    BuildRoads(route, LinkRows());

    Start(AttachPlayer());
    map.SetLocalEuler({GameManager::Slope, 0, 0});
    GenerateComplete = true;
    SetBuildingParent(route);
}

bool RoadManager::ReadChart(const TextAsset& text) {
    try {
        RingDatas =
            TableParser::ParseValue<RingData>(text ? std::string_view(*text) : std::string_view{}, 4, IntroRecords());
    } catch (const FormatError&) {
        // The parser has logged the cell. A damaged chart, such as an imported one in the player's folder, is no chart.
        RingDatas.clear();
    }
    return !RingDatas.empty();
}

/// The four rows kept free at the end become the closing ramp, the turntable and a last road.
void RoadManager::AddClosingRows() {
    GameManager& game = GameManager::Instance();
    const size_t count = RingDatas.size();
    // The row before the four free ones gives the time from which the closing rows are measured,
    // so at least five rows are needed. With 60000 here, the ramp ends at 63000, the turntable
    // starts at 62900, and the last road starts at 65000 and ends at 66000.
    const int last = RingDataManager::GetStartTime(*RingDatas[count - 5]);
    game.HasEndTurnTable = true;
    RingDatas[count - 4] = Record(RingData::kNote, last + 5, 0, last + 3000, Code(ObstacleType::RampFull));
    RingDatas[count - 3] = Record(RingData::kNote, 0, last + 2900, 0, Code(ObstacleType::Turntable));
    RingDatas[count - 2] = Record(RingData::kRoadStart, last + 5000);
    // BuildRoads skips this road, yet the row still bounds the road before it and is handed to
    // that road as the next one's first row.
    RingDatas[count - 2]->CanInstatiate = false;
    RingDatas[count - 1] = Record(RingData::kRoadEnd, last + 6000);
    RingDatas[count - 1]->CanInstatiate = false;
    game.EndNoteTime = static_cast<float>(last) * 0.001f;
    EndNoteTime = static_cast<float>(last);
}

/// Chains the rows, marks those that lie between one road's end and the next road's start, and returns where each
/// road begins.
std::vector<int> RoadManager::LinkRows() {
    const int count = static_cast<int>(RingDatas.size());
    std::vector<int> roadStarts;
    bool inAir = false;
    for (int i = 0; i < count; ++i) {
        RingData& row = *RingDatas[i];
        if (i > 0) row.LastRingData = RingDatas[i - 1];
        if (i < count - 1) row.NextRingData = RingDatas[i + 1];
        // A road start clears the flag before its own row is marked, and a road end sets it only
        // afterwards, so neither is marked by its own change. The rows start, note, end, note,
        // start mark only the fourth and give road starts 0 and 4.
        inAir = inAir && row.Type != RingData::kRoadStart;
        if (inAir) row.IsInAir = true;
        if (row.Type != RingData::kNote && row.Type != RingData::kRoadEnd) roadStarts.push_back(i);
        inAir = inAir || row.Type == RingData::kRoadEnd;
    }
    return roadStarts;
}

void RoadManager::BuildRoads(SceneObject& route, const std::vector<int>& roadStarts) {
    const int count = static_cast<int>(RingDatas.size());
    IRoad* previous = nullptr;
    for (size_t n = 0; n < roadStarts.size(); ++n) {
        const int s = roadStarts[n];
        // A road's rows run up to the next start, so they include those in the air after its end.
        // Starts 0, 40 and 90 in 92 rows give 0 to 39, 40 to 89 and 90 to 91, the last being the
        // closing road.
        const int e = n + 1 < roadStarts.size() ? roadStarts[n + 1] : count;
        ObstacleList.clear();
        if (!RingDatas[s]->CanInstatiate) continue;
        if (RingDatas[s]->Type != RingData::kRoadStart) {
            if (!previous) GameLog::Error("路面生成错误！");
            continue;
        }
        NormalRoadGen gen({RingDatas.begin() + s, RingDatas.begin() + e}, route);
        gen.m_isFirst = s == 0;
        gen.Number = static_cast<int>(n) + 1;
        gen.m_nextRoadFirstRingData = e < count ? RingDatas[e] : nullptr;
        gen.Generate();
        IRoad& road = *gen.Road;
        if (!road.RoadBlockGos.empty()) GenerateRoadEnd(road, *road.RoadBlockGos.back(), gen.Number);
        // The previous road is the last one built, so the links pass over skipped stretches, while
        // Number still counts them.
        if (previous) {
            previous->NextRoad = &road;
            road.LastRoad = previous;
        }
        previous = &road;
        Roads.emplace_back(&road);
        Start(MoveUnderRoute(std::exchange(ObstacleList, {})));
    }
}

void RoadManager::GenerateRoadEnd(IRoad& road, SceneObject& endRoadGo, int /*number*/) {
    PlaceMarker<RoadEnd, RoadEndGen>(*this, road, endRoadGo);
}

void RoadManager::GenerateRoadSoonEnd(IRoad& road, SceneObject& endRoadGo, int /*number*/) {
    PlaceMarker<RoadSoonEnd, RoadSoonEndGen>(*this, road, endRoadGo);
}

void RoadManager::SetBuildingParent(SceneObject& parent) {
    for (const Handle<SceneObject>& building : m_BuildingList) {
        if (building) building->SetParent(&parent);
    }
}

Routine RoadManager::MoveUnderRoute(std::vector<Handle<SceneObject>> obstacles) {
    // Taken before the wait, so the objects go to the route of that moment and not to one built
    // later. The list comes by value because the routine outlives the caller's temporary.
    Handle<RouteParent> route = routeParent;
    // The flights settle the pick-ups in the road's own frame. The closing ramp's own flight lasts half the song,
    // so one may be left running.
    while (GameManager::Instance().FixesdUpdateActionList.size() > 1) co_await NextFrame{};
    if (!route) co_return;
    for (const Handle<SceneObject>& obstacle : obstacles) {
        if (obstacle) obstacle->SetParent(&route->Object(), Keep::World);
    }
}

Routine RoadManager::AttachPlayer() {
    while (!PlayerMgr::Instance().CurrentPlayer) co_await NextFrame{};
    Player& ball = *PlayerMgr::Instance().CurrentPlayer;
    if (!MapParent) co_return;
    ball.SetParent(*MapParent);
    ball.SetCurrentNeedHitSoundPointRingData(
        SoundPointRingDataLink.empty() ? std::nullopt : std::optional<SoundPointNode>(SoundPointRingDataLink.begin()));
}

}  // namespace game::ball
