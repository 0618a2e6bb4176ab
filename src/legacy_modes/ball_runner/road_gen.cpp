/*
 * Turns a list of timed rows into one road object with its pieces, its fall trigger and its
 * blocks. Generate works out the range of units and resets the build state; PlaceRows then places
 * what each row asks for and notes the lanes to cut, and LayBlocks reads those notes while it lays
 * the blocks. Two things carry over from road to road: the static lastPosition, and the last ramp
 * held by RoadManager. Roads therefore have to be generated in the order they are played.
 */
#include "legacy_modes/ball_runner/road_gen.hpp"

#include <charconv>

#include "framework/game_log.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/effects/modify_color.hpp"
#include "gameplay/run/game_manager.hpp"
#include "legacy_modes/ball_runner/ball_units.hpp"
#include "legacy_modes/ball_runner/flights.hpp"
#include "legacy_modes/ball_runner/obstacles.hpp"
#include "legacy_modes/ball_runner/road_manager.hpp"

namespace game::ball {
namespace {

/// The first road begins this many units before the song does.
constexpr int kFirstRoadLeadIn = 6;

/// Sound points before this moment get an arrow for a player who has never finished a run.
constexpr int kTutorialArrowUntil = 15000;
constexpr int kTutorialArrowUntilLonger = 20000;

/// How far before and behind a split box its triggers lie, in units.
constexpr float kDepartFrontLead = 12.5f;
constexpr float kDepartEndLead = 6.5f;

float TimeOf(const RingData& row) { return static_cast<float>(RingDataManager::GetStartTime(row)); }

/// Units of a row's stretch from `StartTime` to `EndTime`, whole.
int StretchUnits(const RingData& row) {
    // The cast drops the fraction, so 3.9 units count as 3, and a row whose EndTime equals its
    // StartTime gives 0 and places nothing along its stretch.
    return static_cast<int>(GameManager::Instance().CurrentBpm * static_cast<float>(row.EndTime - row.StartTime) /
                            GameManager::MinLength);
}

// The upward speed on the slope: at 45 degrees the tangent is 1 and it equals the forward speed.
float RampSpeed(const Rampway& rampway) { return ForwardSpeed() * std::tan(glm::radians(rampway.Angle())); }

ModifyColorManager* Colours() { return ModifyColorManager::Instance.Get(); }

bool ColoursFollowBoards() { return Colours() && Colours()->ChangeColorByChangeColorShow; }

}  // namespace

// The centre moves in steps of half a lane. From a centre value of 2 and a count of 3, cutting
// lane 0 gives 3 and 2 lanes; cutting lanes 0 and 1 gives 3, then 4, with 1 lane left; cutting
// lanes 0 and 2 comes back to 2. Lane 0 must be handled before lane 1, because the test against 3
// reads the centre that lane 0 has already moved.
void CentreAfterRemoval(const LaneSet& removed, RoadCenter& centre, int& count) {
    int c = static_cast<int>(centre);
    if (removed[0]) {
        ++c;
        --count;
    }
    if (removed[1]) {
        c += c < 3 ? -1 : 1;
        --count;
    }
    if (removed[2]) {
        --c;
        --count;
    }
    centre = static_cast<RoadCenter>(c);
}

NormalRoadGen::NormalRoadGen(std::vector<std::shared_ptr<RingData>> rows, SceneObject& parent)
    : IRoadGen(std::move(rows), parent) {
    // The name of this value is also the name of the block template that Generate loads, so a new
    // road type needs a template named after it.
    roadType = IsNoLineChannel() ? RoadType::Normal2 : RoadType::Normal;
}

template <class T>
IObstacleGen& NormalRoadGen::GetObstacleGen(Vec3 pos) {
    // One generator serves all pieces of its kind, and its position is overwritten by the next
    // call for that kind, so it has to be used before then.
    auto& cached = m_obstacleGen[typeid(T)];
    if (!cached) cached = std::make_unique<T>();
    cached->SetPos(pos);
    if constexpr (std::is_same_v<T, DepartGen>) {
        // A split box between two hammer rows lets the next hammer row place a head again.
        m_firstHam = true;
    } else {
        m_firstDepart = true;
    }
    return *cached;
}

template <class T>
SceneObject* NormalRoadGen::Place(Vec3 pos) {
    // Needs both m_road and Road, which Generate sets before it places anything. A null result
    // goes back to the caller and is not listed.
    SceneObject* placed = GetObstacleGen<T>(pos).Generate(*m_road, Road->ObstacleList);
    if (placed) RoadManager::Instance().ObstacleList.emplace_back(placed);
    return placed;
}

template <class T>
void NormalRoadGen::AddSoundPoint(const std::shared_ptr<RingData>& data, int lane, float yOffset, float z,
                                  bool& hasSoundPoint) {
    const Vec3 pos{static_cast<float>(lane - 1), yOffset, z};
    SceneObject* point = Place<T>(pos);
    if (!point) return;
    // Runs once for each lane, so a row with sound points in two lanes is listed twice and adds 2
    // to the song's total.
    RoadManager::Instance().SoundPointRingDataLink.push_back(data);
    data->HasSoundPoint = true;
    SoundPoint& sound = point->Require<SoundPoint>();
    sound.SetRingData(data);
    if (ColoursFollowBoards()) sound.ChangeMatColor();

    SceneObject* arrow = nullptr;
    const int arrowUntil =
        MyDataManager::OtherChannel.Get() == "124_xinwanfa" ? kTutorialArrowUntilLonger : kTutorialArrowUntil;
    if (MyDataManager::OpenSettlementWndTimes.Get() == 0 && RingDataManager::GetStartTime(*data) < arrowUntil) {
        arrow = Place<TutorialArrowGen>(pos);
    }
    // The arrow was placed at the same spot as the point, so both are handed over to be raised
    // together.
    CheckAirPoint(*data, *point, arrow);
    hasSoundPoint = true;
    ++GameManager::Instance().DiamondTotalThisSong;
}

template <class T>
void NormalRoadGen::AddObsBlock(const std::shared_ptr<RingData>& data, int lane, float yOffset, float z,
                                int obsBlockNum) {
    SceneObject* placed = Place<T>({static_cast<float>(lane - 1), yOffset, z});
    if (!placed) return;
    ObsBlock& block = placed->Require<ObsBlock>();
    block.SetRingData(data);
    block.m_ObsBlockNum = obsBlockNum;
    if (ColoursFollowBoards()) block.ChangeMatColor();
    RoadManager::Instance().ObstacleLink.emplace_back(&block);
}

void NormalRoadGen::StartRampFlight(Rampway& rampway) {
    RoadManager::Instance().LastRampway = &rampway;
    // The ramp is remembered first, so that CheckAirPoint can raise the points and stars that
    // follow it. This call has no object to raise, only the ramp itself at time 0.
    ComputeAfterRampHeight(RampSpeed(rampway), nullptr, 0, rampway);
}

void NormalRoadGen::CheckAirPoint(const RingData& data, SceneObject& go, SceneObject* arrowGo) {
    // A row in the air is raised along the jump from this road's end row to the first row of the
    // next road. With the end row at 12000 and the point at 12500, posTime is 0.5 seconds. When
    // there is no next row, the ramp test below decides instead.
    if (data.IsInAir && m_nextRoadFirstRingData) {
        const float tEnd = TimeOf(*Road->EndRoadRingData);
        const float distanceZ =
            UnitDistance(TimeOf(*m_nextRoadFirstRingData) + GameManager::NextRoadLandTimeOffset - tEnd);
        const float posTime = static_cast<float>(data.StartTime) * 0.001f - tEnd * 0.001f;
        ComputeAirHeight(distanceZ, posTime, go);
        if (arrowGo) ComputeAirHeight(distanceZ, posTime, *arrowGo);
        return;
    }
    Rampway* ramp = RoadManager::Instance().LastRampway.Get();
    // Only pieces that start before the ramp's row ends are raised. For a ramp from 8000 to 9500,
    // a point at 8600 gets a posTime of 0.6 seconds, while one at 9500 stays where it was placed.
    if (!ramp || data.StartTime >= ramp->GetRingData()->EndTime) return;
    const float posTime =
        static_cast<float>(data.StartTime) * 0.001f - static_cast<float>(ramp->GetRingData()->StartTime) * 0.001f;
    ComputeAfterRampHeight(RampSpeed(*ramp), &go, posTime, *ramp);
    if (arrowGo) ComputeAfterRampHeight(RampSpeed(*ramp), arrowGo, posTime, *ramp);
}

void NormalRoadGen::MarkRemoval(int lane, const RingData& row, const RingData* prev) {
    const int slotCount = static_cast<int>(m_removeSlots.size());
    // Slots count from the unit of the road's first row: with m_rowBase at 40, a row at unit 46
    // marks slot 6. Rows that fall outside the road's slots are ignored.
    const int idx = UnitIndex(TimeOf(row)) - m_rowBase;
    if (idx < 0 || idx >= slotCount) return;
    RoadRemoveData& slot = m_removeSlots[idx];
    if (!slot.RemoveIndexArr) slot.RemoveIndexArr = std::make_shared<LaneSet>();
    (*slot.RemoveIndexArr)[lane] = true;
    slot.NeedRemove = true;
    if (!prev) return;
    const int pidx = UnitIndex(TimeOf(*prev)) - m_rowBase;
    if (pidx < 0 || pidx >= slotCount || !m_removeSlots[pidx].NeedRemove || pidx + 1 >= idx) return;
    // Joins two cuts into one gap. If the previous row cut slot 3 and this one cuts slot 6, slots
    // 4 and 5 are cut too. They share this row's lane set by pointer, so a further lane marked for
    // the same row shows up in them as well.
    for (int gap = pidx + 1; gap < idx; ++gap) m_removeSlots[gap] = {true, slot.RemoveIndexArr};
}

void NormalRoadGen::PlaceLane(const std::shared_ptr<RingData>& row, int lane, int code, float z, bool& hasSoundPoint) {
    const Vec3 pos{static_cast<float>(lane - 1), 0, z};
    switch (static_cast<ObstacleType>(code)) {
        case ObstacleType::SoundPoint: AddSoundPoint<SoundPointGen>(row, lane, 0, z, hasSoundPoint); break;
        case ObstacleType::SoundPoint2: AddSoundPoint<SoundPoint2Gen>(row, lane, 0, z, hasSoundPoint); break;
        case ObstacleType::Ramp: {
            row->IsRamp = true;
            SceneObject* placed = Place<RampwayGen>(pos);
            if (!placed) break;
            Rampway& ramp = placed->Require<Rampway>();
            ramp.SetRingData(row);
            ramp.RampType = ObstacleType::Ramp;
            StartRampFlight(ramp);
            break;
        }
        case ObstacleType::ObsBlock: AddObsBlock<ObsBlockGen>(row, lane, 0, z, 1); break;
        case ObstacleType::ObsBlock2: AddObsBlock<ObsBlock2Gen>(row, lane, 0, z, 2); break;
        case ObstacleType::ObsBlock3: AddObsBlock<ObsBlock3Gen>(row, lane, 0, z, 3); break;
        case ObstacleType::ObsStar:
            if (SceneObject* star = Place<ObsStarGen>(pos)) {
                // The star's value is its place in the song as a fraction: at 30000 with an
                // EndNoteTime of 120000 it adds 0.25.
                GameManager::Instance().AddStarValue(TimeOf(*row) / RoadManager::Instance().EndNoteTime);
                CheckAirPoint(*row, *star);
            }
            break;
        case ObstacleType::SpeedUp: Place<AcceleratewayGen>(pos); break;
        case ObstacleType::SpeedUpNo:
            if (SceneObject* placed = Place<AcceleratewayGen>(pos)) placed->Require<SpeedUp>().CanSpeedUp = false;
            break;
        default: break;
    }
}

void NormalRoadGen::PlaceRow(const std::shared_ptr<RingData>& row, float z) {
    const Vec3 pos{0, 0, z};
    switch (static_cast<ObstacleType>(row->Line0)) {
        case ObstacleType::Depart: {
            // Each unit of the stretch gets a box and a front trigger, and the last unit also gets
            // the end trigger. With n at 3 the boxes are moved by 0, 1 and 2, the front triggers
            // by -12.5, -11.5 and -10.5, and the end trigger by 2 - 6.5 = -4.5.
            const int n = StretchUnits(*row);
            for (int j = 0; j < n; ++j) {
                const float step = static_cast<float>(j);
                if (SceneObject* box = Place<DepartGen>(pos)) {
                    box->Translate(kForward * step);
                    Depart& depart = box->Require<Depart>();
                    depart.SetRingData(row);
                    RoadManager::Instance().departData.AddDepart(depart);
                }
                if (SceneObject* front = Place<DepartFrontGen>(pos))
                    front->Translate(kForward * (step - kDepartFrontLead));
                if (j == n - 1) {
                    if (SceneObject* end = Place<DepartEndGen>(pos)) end->Translate(kForward * (step - kDepartEndLead));
                }
            }
            break;
        }
        case ObstacleType::HamA: {
            // Set here because PlaceRows compares a row with m_hamEnd before this row has stored
            // its own end; the rows that follow are marked there.
            row->IsInRamp = true;
            m_hamEnd = static_cast<float>(row->EndTime);
            HamA* head = nullptr;
            if (m_firstHam) {
                if (SceneObject* placed = Place<HamAGen>(pos)) head = &placed->Require<HamA>();
                m_firstHam = false;
            }
            const int n = StretchUnits(*row);
            for (int j = 0; j < n; ++j) {
                if (SceneObject* hammer = Place<HamBGen>(pos)) hammer->Translate(kForward * static_cast<float>(j));
            }
            if (head) head->SetHamBCount(n);
            break;
        }
        case ObstacleType::ObsMove:
            if (SceneObject* placed = Place<ObsMoveGen>(pos)) placed->Require<ObsMove>().SetRingData(row);
            break;
        case ObstacleType::Turntable: Place<TurntableGen>(pos); break;
        case ObstacleType::RampFull:
        case ObstacleType::RampFullStart: {
            const bool closing = row->Line0 == Code(ObstacleType::RampFull);
            SceneObject* placed = closing ? Place<RampFullGen>(pos) : Place<RampFullStartGen>(pos);
            if (!placed) break;
            Rampway& ramp = placed->Require<Rampway>();
            ramp.SetRingData(row);
            ramp.RampType = static_cast<ObstacleType>(row->Line0);
            StartRampFlight(ramp);
            // Kept for LayBlocks, which cuts the end of the ramp to match the road's cut lanes.
            if (closing) m_rampEnd = placed->GetInChildren<RampEnd>(Inactive::Include);
            break;
        }
        default: break;
    }
}

void NormalRoadGen::AnalysisAction(const std::shared_ptr<RingData>& ringData, Vec3 pos, SceneObject& obstacleParent) {
    if (ringData->Action.empty()) return;
    // The words are split at each bar, and the argument is the part between the first and second
    // underscore. For "lean_left|uvMover_1.5" the first word is matched whole, and the second
    // gives 1.5 as its delay.
    std::string_view actions = ringData->Action;
    while (!actions.empty()) {
        const size_t bar = actions.find('|');
        const std::string_view word = actions.substr(0, bar);
        actions = bar == std::string_view::npos ? std::string_view{} : actions.substr(bar + 1);
        const size_t underscore = word.find('_');
        const std::string_view after =
            underscore == std::string_view::npos ? std::string_view{} : word.substr(underscore + 1);
        const std::string_view second = after.substr(0, after.find('_'));
        if (word == "lean_left" || word == "lean_right") {
            auto& cached = m_actionGen[typeid(ActionLean)];
            if (!cached) cached = std::make_unique<ActionLean>();
            auto& lean = static_cast<ActionLean&>(*cached);
            // The lean generator is reused, so its road and angle are set anew before each
            // Generation.
            lean.RoadGo = &obstacleParent;
            lean.Angle = word == "lean_left" ? GameManager::RoadAngle : -GameManager::RoadAngle;
            lean.Generation();
        } else if (word == "s_changecolor") {
            Place<ChangeColorGen>(pos);
        } else if (word == "s_changecolor_show") {
            SceneObject* board = Place<ChangeColorShowGen>(pos);
            if (ModifyColorManager* colours = Colours()) {
                // From here on, newly placed sound points and blocks take their colour from the
                // boards. Those in this row's own lanes were placed before its actions are read.
                colours->ChangeColorByChangeColorShow = true;
                colours->CalculateNextColors();
            }
            if (board) board->Require<ChangeColorShow>().Init();
        } else if (word.find("uvMover_") != std::string_view::npos) {
            SceneObject* start = Place<UvMoverStartGen>(pos);
            float delay = 0;
            // Text that is not a number leaves the delay at 0.
            std::from_chars(second.data(), second.data() + second.size(), delay);
            if (start) start->Require<UvMoverStart>().delayTime = delay;
        } else if (word.find("Curved_") != std::string_view::npos) {
            SceneObject* start = Place<CurvedStartGen>(pos);
            const RoadDirection direction = second == "Left"    ? RoadDirection::Left
                                            : second == "Right" ? RoadDirection::Right
                                            : second == "Up"    ? RoadDirection::Up
                                            : second == "Down"  ? RoadDirection::Down
                                                                : RoadDirection::None;
            // With any other direction word the start piece still stands, but no direction is
            // added to it.
            if (start && direction != RoadDirection::None) {
                start->Require<CurvedStart>().RoadDirectionList.push_back(direction);
            }
        }
    }
}

void NormalRoadGen::Generate() {
    SceneObject& roadObject = SceneObject::Create("road_" + std::to_string(Number), m_parent);
    roadObject.SetTag("Road");
    m_road = &roadObject;

    // The list must hold at least one row. The road ends at the last row marked as a road end, or
    // at the last row of the list when none is marked.
    const std::shared_ptr<RingData>& first = ringDataArr.front();
    std::shared_ptr<RingData> endRow = ringDataArr.back();
    for (const auto& row : ringDataArr) {
        if (row->Type == RingData::kRoadEnd) endRow = row;
    }
    int startBlock = UnitIndex(static_cast<float>(first->Path));
    const int endBlock = UnitIndex(static_cast<float>(endRow->Path));

    const std::string blockName{EnumName(roadType)};
    if (!m_blockTemplate) m_blockTemplate = Template::Load("InMap/" + blockName);
    // The build goes on without a template: the pieces are still placed, but LayBlocks lays no
    // blocks.
    if (!m_blockTemplate) GameLog::Error("撞击点预制体为空，类型{0}，是不是预制体名字没配！", blockName);

    if (m_isFirst) {
        // The first road puts the shared position back to the origin, so that a new run does not
        // start from the depth where the last one ended.
        lastPosition = {};
        startBlock = -kFirstRoadLeadIn;
    } else {
        lastPosition += -kUp * static_cast<float>(GameManager::RoadHorizontalDis);
    }

    IRoad& road = roadObject.Add<NormalRoad>();
    // Set before PlaceRows, because Place and CheckAirPoint read the road and its end row through
    // it.
    Road = &road;
    road.Number = Number;
    road.FirstRoadRingData = first;
    road.EndRingData = ringDataArr.back();
    road.EndRoadRingData = endRow;
    const int blockCount = endBlock - startBlock;
    // One slot more than there are blocks, so a cut in the end unit still has a place: units 40 to
    // 52 make 12 blocks and 13 slots. A range that runs backwards gives no slots and no blocks.
    m_removeSlots.assign(std::max(blockCount + 1, 0), RoadRemoveData{});
    m_rowBase = UnitIndex(TimeOf(*first));
    m_rampEnd = nullptr;
    m_hamEnd = -1;

    // Has to come before LayBlocks, since it fills m_removeSlots and m_rampEnd.
    PlaceRows(roadObject);
    PlaceFall(road, startBlock, blockCount);
    LayBlocks(road, startBlock, blockCount);
    roadObject.SetLocalPosition(lastPosition);
}

void NormalRoadGen::PlaceRows(SceneObject& roadObject) {
    for (size_t i = 0; i < ringDataArr.size(); ++i) {
        const std::shared_ptr<RingData>& row = ringDataArr[i];
        row->RoadNumber = Number;
        // Marks the rows up to and including the end of the last hammer stretch, which relies on
        // the rows being in time order.
        if (TimeOf(*row) <= m_hamEnd) row->IsInRamp = true;
        const RingData* prev = i > 0 ? ringDataArr[i - 1].get() : nullptr;
        const float z = UnitDistance(TimeOf(*row));
        RoadManager::Instance().AllRingDataLink.push_back(row);
        bool hasSoundPoint = false;
        const int codes[] = {row->Line1, row->Line2, row->Line3};
        for (int lane = 0; lane < kLaneCount; ++lane) {
            if (codes[lane] == Code(ObstacleType::RoadLineRemove)) {
                MarkRemoval(lane, *row, prev);
            } else {
                PlaceLane(row, lane, codes[lane], z, hasSoundPoint);
            }
        }
        // Follows the lanes, so a ramp across the full width raises only the rows after it, while
        // a ramp in one lane already counts for the later lanes of its own row.
        PlaceRow(row, z);
        AnalysisAction(row, {0, 0, z}, roadObject);
    }
}

/// The trigger under the road, which spans its blocks.
void NormalRoadGen::PlaceFall(IRoad& road, int startBlock, int blockCount) {
    const float fallZ = m_isFirst ? 0 : UnitDistance(TimeOf(*ringDataArr.front()));
    // Fetched directly instead of through Place, because the same generator is needed afterwards
    // to size the trigger; that is why it is listed by hand.
    IObstacleGen& fallGen = GetObstacleGen<RoadFallGen>({0, 0, fallZ});
    if (SceneObject* fall = fallGen.Generate(road.Object(), road.ObstacleList)) {
        fall->Require<RoadFall>().Road = &road;
        RoadManager::Instance().ObstacleList.emplace_back(fall);
        if (auto* sizer = dynamic_cast<RoadFallGen*>(&fallGen)) {
            // For a first road that ends at unit 10, startBlock is -6, so the values passed are 16
            // blocks and a lead-in of 6. A road that starts at 0 or later passes 0 for the
            // lead-in.
            sizer->ChangeCollider(static_cast<float>(blockCount), startBlock < 0 ? -startBlock : 0);
        } else {
            GameLog::Error("RoadFallGen 生成错误");
        }
    }
}

/// One block a unit, with the lanes that the rows marked cut away; the first cut recentres the road.
void NormalRoadGen::LayBlocks(IRoad& road, int startBlock, int blockCount) {
    RoadCenter centre = RoadCenter::Middle;
    int count = kLaneCount;
    bool centred = false;
    const bool lined = !IsNoLineChannel();
    for (int k = 0; m_blockTemplate && k < blockCount; ++k) {
        const int p = startBlock + k;
        SceneObject& blockObject = m_blockTemplate.Instantiate(&road.Object());
        NormalRoadBlock& block = blockObject.Require<NormalRoadBlock>();
        if (lined) {
            // The first block takes the inverse material even when its unit divides by 3. A road
            // from unit 40 uses the line material at 42, 45, 48 and so on; a road from -6 uses it
            // at -3, 0 and 3.
            if (p > startBlock && p % 3 == 0) {
                block.UseOnelineMat();
            } else if (k == 0) {
                block.UseOnelineInvMat();
            }
        }
        blockObject.SetLocalPosition({0, 0, static_cast<float>(p)});
        AddComponent(blockObject);
        road.RoadBlockGos.emplace_back(&blockObject);
        const RoadRemoveData& slot = m_removeSlots[k];
        if (!slot.NeedRemove) continue;
        block.Remove(slot.RemoveIndexArr.get());
        // Only the first cut block may move the centre. A cut of lane 0 that runs over two blocks
        // would otherwise bring the count from 3 down to 1.
        if (!std::exchange(centred, true)) CentreAfterRemoval(*slot.RemoveIndexArr, centre, count);
        if (m_rampEnd && !m_rampEnd->HasRemoved) m_rampEnd->Remove(slot.RemoveIndexArr.get());
    }
    // Without a cut these stay at the middle and the full lane count.
    road.roadCenter = centre;
    road.RoadCnt = count;
}

}  // namespace game::ball
