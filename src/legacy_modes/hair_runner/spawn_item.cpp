/*
 * Turns note times into distances along the road and builds the level from them: road pieces,
 * holes, moving stages, buildings and the finish. Swings, stages and holes must be queued before
 * SpawnRoad runs, because laying the road consumes the hole and swing queues and may add lead
 * stages that SpawnMoveStage then builds. _roadFlag carries the cut for the current piece from the
 * laying loops to LayPiece. Objects placed below the game controller don't go with this component,
 * so OnDestroy removes them itself.
 */
#include "legacy_modes/hair_runner/spawn_item.hpp"

#include <cmath>

#include "engine/core/text.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/numbers.hpp"
#include "gameplay/run/game_controller.hpp"
#include "legacy_modes/hair_runner/const_data.hpp"
#include "legacy_modes/hair_runner/item_pool.hpp"
#include "legacy_modes/hair_runner/move_stage.hpp"
#include "legacy_modes/hair_runner/player_controller.hpp"

namespace game::hair {

REGISTER_COMPONENT(SpawnItem);

namespace {

/// Around a stage's time, in milliseconds, hair belongs to the stage.
constexpr float kStageReachMs = 100;

/// The copies of a stage's first and last rows laid before and after it.
constexpr float kStageLeadMs = 200;

constexpr float kBuildingSpacing = 145;
// Narrower than the lane spacing of 1, so boxes in neighbouring lanes leave a gap of 0.2.
constexpr Vec3 kHoleColliderSize{0.8f, 1.5f, 0.8f};

SceneObject* ClockObject() {
    GameController* clock = GameController::Find();
    return clock ? &clock->Object() : nullptr;
}

SceneObject* RecycleContent() {
    GameController* clock = GameController::Find();
    return clock ? clock->NeedRecyleContent.Get() : nullptr;
}

// Both ends are excluded, so a span of 0 to 0, as LayRoad leaves it without stages, holds nothing.
bool Between(float value, float low, float high) { return low < value && value < high; }

}  // namespace

void SpawnItem::Fields(FieldList& fields) {
    fields("Building", Building)("StaitContentOnRoadObj", StaitContentOnRoadObj)("RoadMaterial", RoadMaterial);
}

void SpawnItem::OnCreate() {
    Instance = this;
    for (const auto& entry : EnumEntries(EItemType{})) {
        // The enum name is both the asset name under Item/ and the key that GetEntityByEItemType
        // looks up, so renaming an entry changes the path loaded.
        AllItemDic[std::string(entry.name)] = Template::Load("Item/" + std::string(entry.name));
    }
    if (Building) _buildingParent = Building->Parent();
}

void SpawnItem::OnFirstFrame() { _stairGo = GetEntityByEItemType(EItemType::Cube); }

void SpawnItem::OnDestroy() {
    // The clock outlives the level, so the road, the holes, the items and the stages below it go with the level:
    // otherwise the next song's level is laid over this one, saws and holes included.
    for (const auto& piece : LaidPieces) Destroy(piece.Get());
    // Pieces and road parents are tracked here, so they are removed even when there is no
    // controller and the method returns early.
    for (const auto& parent : m_roadParents) Destroy(parent.Get());
    GameController* clock = GameController::Find();
    if (!clock) return;
    for (SceneObject* holder : {clock->NeedRecyleContent.Get(), clock->MoveStageTrs.Get()}) {
        if (!holder) continue;
        for (SceneObject* child : holder->Children()) Destroy(child);
    }
    // MoveStageTrs itself stays, so its controller component is removed separately; SpawnMoveStage
    // adds one again through GetOrAdd.
    if (clock->MoveStageTrs) Destroy(clock->MoveStageTrs->Get<MoveStageController>());
}

Template SpawnItem::GetEntityByEItemType(EItemType type) {
    GameController* clock = GameController::Find();
    // The border material is chosen only when the controller's flag asks for it, and later pieces
    // reuse it. Scene ids count from DefaultBakcgroundId: an id two above it takes entry 2, and
    // one outside the list gives no material, so LayPiece leaves the borders as they are.
    if (type == EItemType::Road_Test01 && clock && clock->IsCanChangeRoadBorder) {
        clock->IsCanChangeRoadBorder = false;
        const int index = MyDataManager::CurrentSceneId.Get() - ConstData::DefaultBakcgroundId;
        const auto& borders = clock->RoadBorderMaterials;
        m_borderMaterial = index >= 0 && index < static_cast<int>(borders.size()) ? borders[index] : nullptr;
    }
    const auto found = AllItemDic.find(std::string(EnumName(type)));
    return found == AllItemDic.end() ? Template{} : found->second;
}

// Player_Speed is in units per second: at a speed of 10, 1500 ms lies at z = 15.
float SpawnItem::GetPosZByTime(float timeMs) {
    return timeMs * static_cast<float>(PlayerController::Player_Speed) / 1000;
}

Vec3 SpawnItem::GetItemPos(int slot, float startTime, EItemType type) const {
    const float z = GetPosZByTime(startTime);
    // Slots 0 to 4 map to x -2 to 2, one unit apart.
    const float x = static_cast<float>(slot - 2);
    switch (type) {
        case EItemType::None: {
            const bool onStair = DudgeRoadShouldEmpty({x, 0, z});
            return {x, onStair ? GetHairPositionYOnStair(slot, startTime) : 0.4f, z};
        }
        case EItemType::Hair:
        case EItemType::RightSkySaw:
        case EItemType::LeftSkySaw:
        case EItemType::VerticalSkySaw: return {x, 2.2f, z};
        // Gears in the outermost slots are pulled in from 2 to 1.7; inner slots keep their x.
        case EItemType::Gear: return {slot == 0 ? -1.7f : slot == 4 ? 1.7f : x, 0, z};
        case EItemType::Gear_Half: return {x, 0, z};
        case EItemType::Gear_Full: return {0, 0, z};
        case EItemType::DoubleHair: return {x, GetDoubleHairPositionYOnStair(slot, startTime), z};
        case EItemType::Scissors: return {x, 0.8f, z};
        default: return {x, 0.4f, z};
    }
}

void SpawnItem::QueueHoles(const std::vector<std::shared_ptr<NoteData>>& rows) {
    for (const auto& row : rows) {
        for (const auto cell : Split(row->Line, ",")) {
            // One match queues the whole row, and the break keeps a row with several holes from
            // being queued twice. GetHoleValue picks out the slots later.
            if (TryParseInt(cell) == static_cast<int>(EItemType::Hole)) {
                _hole.push_back(row);
                break;
            }
        }
    }
}

void SpawnItem::GetHoleValue(const NoteData& row, float& holeZ, std::vector<int>& slots) {
    // A piece at z is centred there and covers z - 2 to z + 2. The added 2 shifts the hole to suit
    // the stretch test in CutHolesOf: a hole at 9 becomes 11 and falls to the piece at 8.
    holeZ = GetPosZByTime(row.StartTime) + 2;
    slots.clear();
    const auto cells = Split(row.Line, ",");
    for (int slot = 0; slot < static_cast<int>(cells.size()); ++slot) {
        if (TryParseInt(cells[static_cast<size_t>(slot)]) == static_cast<int>(EItemType::Hole)) slots.push_back(slot);
    }
}

// With the queue empty only pending is cleared; z and slots keep their old values, so callers must
// check pending first.
void SpawnItem::NextHole(PendingHole& hole) {
    hole.pending = !_hole.empty();
    if (!hole.pending) return;
    GetHoleValue(*_hole.front(), hole.z, hole.slots);
    _hole.pop_front();
}

// Holes must be queued in ascending z: the loop stops at the first one beyond this piece and keeps
// it in hole for the next call.
void SpawnItem::CutHolesOf(SceneObject& piece, float z, PendingHole& hole) {
    // A hole belongs to the piece whose stretch [z, z + 4) holds it; one behind the road laid so far is dropped.
    while (hole.pending && hole.z < z + kPieceLength) {
        if (hole.z >= z) HoleOut(&piece, hole.z, hole.slots);
        NextHole(hole);
    }
}

// Answers how many tile rows to hide where the road meets the stages: positive at the piece's far
// end, negative at its near end. With the first stage at 20.5, the piece at 20 reaches 22 and
// loses two rows; with 21.5 it loses one. With the last stage at 22.5, the piece at 24 starts at
// 22 and gets -1.
int SpawnItem::EdgeCut(float z, float first, float last, bool firstPiece) const {
    // An end at 0 counts as having no stages, and the first piece of the road is left whole.
    if (firstPiece || first == 0 || last == 0 || !Between(z, first - 2, last + 2)) return 0;
    if (first > z) {
        Log::Info(first - z < 1 ? "需要裁切前2" : "需要裁切前1");
        return first - z < 1 ? 2 : 1;
    }
    Log::Info(z - last < 1 ? "需要裁切后2" : "需要裁切后1");
    return z - last < 1 ? -2 : -1;
}

SceneObject& SpawnItem::LayPiece(SceneObject* parent, float z) {
    SceneObject& piece = ItemPool::Take(GetEntityByEItemType(EItemType::Road_Test01), parent, {0, -0.5f, z});
    if (m_borderMaterial) {
        for (const char* border : {"21", "22"}) {
            SceneObject* rail = piece.Find(border);
            if (auto* renderer = rail ? rail->Get<MeshRenderer>() : nullptr) renderer->SetMaterial(m_borderMaterial);
        }
    }
    // 11 marks a piece given over to the moving stages and is not a row count; CutEachRoad would
    // take it as all twenty tiles.
    if (_roadFlag != 0 && _roadFlag != 11) CutEachRoad(_roadFlag, piece);
    LaidPieces.emplace_back(&piece);
    return piece;
}

Routine SpawnItem::SpawnRoad() {
    const float a = GetPosZByTime(GameController::Find() ? GameController::Find()->SongEndTime : 0);
    // The road runs one piece length past the song's end. For a = 10 the length is 14, so without
    // gaps the pieces lie at 0, 4, 8 and 12, and the finish lands at 14 + 0.5 - 2 = 12.5.
    const float length = (1 + a / kPieceLength) * kPieceLength;
    const float surplus = std::fmod(a, kPieceLength);
    const Handle<SceneObject> roadParent = LayRoad(length);

    // Laying the road may add lead stages to _moveStages, so the blocks can be built only after
    // it.
    SpawnMoveStage();
    co_await NextFrame{};
    co_await NextFrame{};

    const Template finish = GetEntityByEItemType(EItemType::Road_Finish);
    if (finish) CurrentRoadFinish = &ItemPool::Take(finish, roadParent, {0, 0.1f, length + 0.5f - surplus});
}

Handle<SceneObject> SpawnItem::LayRoad(float length) {
    PendingHole hole;
    NextHole(hole);

    // Holds copies of the outer stages, since MarkMovingStage grows the vector, which could leave
    // references into it dangling.
    StageSpan stages;
    if (!_moveStages.empty()) {
        stages = {GetPosZByTime(_moveStages.front().StartTime), GetPosZByTime(_moveStages.back().StartTime),
                  _moveStages.front(), _moveStages.back()};
    }
    // Starts and ends are popped in pairs, so queues of unequal length give a plain road.
    const bool swings = !_swingStartTime.empty() && _swingStartTime.size() == _swingEndTime.size();
    if (swings) return LaySwingRoad(length, stages, hole);
    LayPlainRoad(length, stages, hole);
    return {};
}

void SpawnItem::LayPlainRoad(float length, const StageSpan& stages, PendingHole& hole) {
    bool firstPiece = true;
    for (float z = 0; z < length; z += kPieceLength, firstPiece = false) {
        _roadFlag = 0;
        if (Between(z, stages.first, stages.last)) {
            // A skipped piece leaves its holes pending; the next laid piece finds them behind it,
            // and CutHolesOf drops them.
            MarkMovingStage(z, false, stages);
            Log::Info("移动路面");
            continue;
        }
        _roadFlag = EdgeCut(z, stages.first, stages.last, firstPiece);
        CutHolesOf(LayPiece(ClockObject(), z), z, hole);
    }
}

/// The road breaks off under each swing, and the stretch after one has a parent of its own.
Handle<SceneObject> SpawnItem::LaySwingRoad(float length, const StageSpan& stages, PendingHole& hole) {
    int parentCounter = 0;
    const auto newParent = [this, &parentCounter] {
        Handle<SceneObject> parent = &SceneObject::Create("Road" + std::to_string(parentCounter++), ClockObject());
        m_roadParents.push_back(parent);
        return parent;
    };
    Handle<SceneObject> roadParent = newParent();
    float start = GetPosZByTime(_swingStartTime.front());
    float end = GetPosZByTime(_swingEndTime.front());
    _swingStartTime.pop_front();
    _swingEndTime.pop_front();
    SpawnBuilding(length);
    bool inSwing = false;
    bool firstPiece = true;
    for (float z = 0; z < length; z += kPieceLength, firstPiece = false) {
        _roadFlag = 0;
        // With a last swing from 19 to 41.5 the gap is 21 to 39, so the pieces at 24, 28, 32 and
        // 36 are left out. The piece at 20 loses its two far rows and the one at 40 its near row.
        if (Between(z, start + 2, end - 2.5f)) {
            if (!std::exchange(inSwing, true)) roadParent = newParent();
            continue;
        }
        if (std::exchange(inSwing, false) && !_swingStartTime.empty() &&
            _swingStartTime.size() == _swingEndTime.size()) {
            start = GetPosZByTime(_swingStartTime.front());
            end = GetPosZByTime(_swingEndTime.front());
            _swingStartTime.pop_front();
            _swingEndTime.pop_front();
        }
        while (hole.pending && hole.z < z) NextHole(hole);
        if (!roadParent) {
            Log::Info("路它爸丢了！");
            continue;
        }
        if (Between(z, stages.first, stages.last)) {
            MarkMovingStage(z, true, stages);
            continue;
        }
        if (Between(z, end - 2.5f, end)) {
            _roadFlag = -1;
        } else if (Between(z, start, start + 2)) {
            _roadFlag = 2;
        }
        // An edge of the moving stages takes precedence over the cut at a swing.
        if (const int edge = EdgeCut(z, stages.first, stages.last, firstPiece); edge != 0) _roadFlag = edge;
        CutHolesOf(LayPiece(roadParent, z), z, hole);
    }
    return roadParent;
}

/// A piece within the moving stages is left out; at either end of them one more stage is added, a moment earlier or
/// later than the first or the last.
void SpawnItem::MarkMovingStage(float z, bool atFront, const StageSpan& stages) {
    // Pieces are 4 apart, so at most one lies within 1 past the first stage, and the early copy is
    // added no more than once.
    if (z - stages.first <= 1) {
        MoveStage copy = stages.firstStage;
        copy.StartTime -= kStageLeadMs;
        _moveStages.insert(atFront ? _moveStages.begin() : _moveStages.end(), copy);
    } else if (z - stages.last == -0.5f) {
        MoveStage copy = stages.lastStage;
        copy.StartTime += kStageLeadMs;
        _moveStages.push_back(copy);
    }
    Log::Info("移动路面");
    _roadFlag = 11;
}

void SpawnItem::CutEachRoad(int flag, SceneObject& piece) {
    // Capped at the tile count so that the borders behind the tiles stay visible. A flag of 2
    // hides children 0 to 9, a flag of -1 children 19 down to 15.
    const int tiles = std::min(std::abs(flag) * kLanes, kTilesPerPiece);
    for (int i = 0; i < tiles && i < piece.ChildCount(); ++i) {
        const int child = flag > 0 ? i : kTilesPerPiece - 1 - i;
        if (child < piece.ChildCount()) piece.Child(child).SetActive(false);
    }
}

void SpawnItem::HoleOut(SceneObject* piece, float holeZ, const std::vector<int>& slots) {
    if (!piece || slots.empty()) return;
    // Row 0 is the far end of the piece. For holeZ = 11 the remainder is 3 and the row is ceil(4 -
    // 3) - 1 = 0; on the piece at 8, slot 3 then hides child 3 and puts the box at x = 1, z = 9.5.
    // A holeZ of 8 gives row 3, the near end.
    const int row = static_cast<int>(std::ceil(kPieceLength - std::fmod(holeZ, kPieceLength))) - 1;
    const Vec3 at = piece->LocalPosition();
    for (const int slot : slots) {
        const int tile = slot + row * kLanes;
        if (tile >= 0 && tile < piece->ChildCount()) piece->Child(tile).SetActive(false);
        SceneObject& hole = SceneObject::Create(ToText(holeZ), RecycleContent());
        hole.SetTag(ConstData::HoleTag);
        // The piece's local position is reused under another parent, so box and gap coincide only
        // while both parents have matching transforms.
        hole.SetLocalPosition({at.x + static_cast<float>(slot - 2), at.y, at.z + 1.5f - static_cast<float>(row)});
        hole.Add<BoxCollider>().SetSize(kHoleColliderSize);
        // Filed by z, with lanes as x from -2 to 2 and not as slot numbers.
        HoleOutDic[hole.LocalPosition().z].push_back(static_cast<int>(hole.LocalPosition().x));
    }
}

void SpawnItem::SpawnMoveStage() {
    Log::Info("生成移动舞台");
    GameController* clock = GameController::Find();
    SceneObject* holder = clock ? clock->MoveStageTrs.Get() : nullptr;
    const Template block = GetEntityByEItemType(EItemType::yidongkuai);
    bool firstBlock = true;
    for (const MoveStage& stage : _moveStages) {
        const float z = GetPosZByTime(stage.StartTime);
        for (int k = 0; k < stage.Width; ++k) {
            // The holder is moved before this loop hangs blocks on it, since moving it afterwards
            // would carry them along.
            if (std::exchange(firstBlock, false) && holder) {
                holder->SetPosition({static_cast<float>(stage.Index - 2), -0.25f, z});
                holder->GetOrAdd<MoveStageController>().Init(stage.Width);
            }
            if (!block) continue;
            SceneObject& piece = ItemPool::Take(block, holder);
            // Both outer columns are flagged alike, but only the last is turned round. A stage of
            // width 1 has a single block that is both.
            const bool lastColumn = k == stage.Width - 1;
            MoveStageItem& item = piece.GetOrAdd<MoveStageItem>().Init(stage.Index + k, stage.StartTime,
                                                                       k == 0 || lastColumn, lastColumn, stage.Width);
            _moveStageItemList.emplace_back(&item);
            if (lastColumn) piece.SetLocalEuler({0, 180, 0});
            piece.SetLocalScale({1, 0.6f, 1});
            // Index is the stage's lowest slot: Index 1 with width 3 covers x -1, 0 and 1.
            piece.SetPosition({static_cast<float>(stage.Index + k - 2), -0.25f, z});
        }
    }
}

void SpawnItem::SpawnBuilding(float length) {
    if (MyDataManager::HideBuilding || !Building || !_buildingParent) return;
    for (int i = 0; i <= static_cast<int>(length) / static_cast<int>(kBuildingSpacing); ++i) {
        // Children already below the parent count as standing buildings, less one for the
        // original. With three children and a length of 300, i runs to 2 and only the copy at
        // 290.5 is added.
        if (i < _buildingParent->ChildCount() - 1) continue;
        SceneObject& copy = Clone(*Building, _buildingParent);
        copy.SetLocalPosition({0, 0, static_cast<float>(i) * kBuildingSpacing + 0.5f});
    }
}

// _swingTime holds start and end in turn; a start without its end is ignored.
bool SpawnItem::HairInSwing(float timeMs) const {
    for (size_t i = 0; i + 1 < _swingTime.size(); i += 2) {
        if (Between(timeMs, _swingTime[i], _swingTime[i + 1])) return true;
    }
    return false;
}

bool SpawnItem::JudgeHairInMoveStage(float timeMs) const {
    if (_moveStages.empty()) return false;
    return Between(timeMs, _moveStages.front().StartTime - kStageReachMs, _moveStages.back().StartTime + kStageReachMs);
}

bool SpawnItem::JudgeInMoveStageByDistance(float z) const {
    if (_moveStages.empty()) return false;
    // The margin is applied in time before the conversion, so it grows with the speed: at 10 it is
    // one unit.
    return Between(z, GetPosZByTime(_moveStages.front().StartTime - kStageReachMs),
                   GetPosZByTime(_moveStages.back().StartTime + kStageReachMs));
}

SceneObject* SpawnItem::GetParentMoveStage(float timeMs, int slot) const {
    for (const auto& item : _moveStageItemList) {
        if (!item || item->Index != slot) continue;
        if (item->StartTime - kStageReachMs <= timeMs && timeMs <= item->StartTime + kStageReachMs) {
            return &item->Object();
        }
    }
    return nullptr;
}

std::pair<int, int> SpawnItem::CreateItem(const std::vector<std::shared_ptr<NoteData>>& rows) {
    const GameController* clock = GameController::Find();
    // Rows up to 5 s ahead of the timer are due, and rows before 8 s pass at once. At 10 s a row
    // at 14000 passes and one at 15500 stops the loop, which relies on rows in time order.
    const double dueMs = (clock ? clock->GameTimer : 0) * 1000 + 5000;
    const int from = _loadedItem + 1;
    while (_loadedItem + 1 < static_cast<int>(rows.size())) {
        const float time = rows[static_cast<size_t>(_loadedItem + 1)]->StartTime;
        if (time > dueMs && time >= 8000) break;
        ++_loadedItem;
    }
    // Moving _loadedItem from 3 to 6 answers {4, 7}; with nothing due both numbers are equal.
    return {from, _loadedItem + 1};
}

void SpawnItem::SetBuildingParentActive(bool active) {
    if (_buildingParent) _buildingParent->SetActive(active);
}

}  // namespace game::hair
