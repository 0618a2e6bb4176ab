/*
 * Builds stair runs block by block from the codes of each lane, and answers how high the stairs
 * are at a slot and time. CreateStair walks each run in order; currentHeight, currentZ, the
 * material index and the open section carry over from one code to the next, so a run needs its
 * start code first and its finish code last. PlaceBlock records the blocks that the height queries
 * search, while each finished section goes into the span map that tells whether a spot is on the
 * stairs.
 */
#include <cmath>

#include "engine/core/text.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/numbers.hpp"
#include "gameplay/run/game_controller.hpp"
#include "legacy_modes/hair_runner/const_data.hpp"
#include "legacy_modes/hair_runner/item_pool.hpp"
#include "legacy_modes/hair_runner/player_controller.hpp"
#include "legacy_modes/hair_runner/spawn_item.hpp"

namespace game::hair {
namespace {

/// Below this a stair has come down to the road.
constexpr float kGroundHeight = 0.25f;

/// How far before or after a span a spot still counts as on the stairs.
constexpr float kSpanReach = 0.5f;

// Ten wide, so a line centred on any lane still spans all five.
constexpr Vec3 kLineSize{10, 2, 0.5f};
constexpr float kLineOffset = 0.3f;

constexpr float kHairAboveStep = 1.2f;
constexpr float kHairOffStairs = 0.4f;

enum BlockKind { kStartLine = 0, kEndLine = 1, kBlock = 2 };

}  // namespace

void SpawnItem::SetStairData(const NoteData& row) {
    const auto cells = Split(row.Stair, ",");
    for (int slot = 0; slot < static_cast<int>(cells.size()); ++slot) {
        const std::string_view cell = Trim(cells[static_cast<size_t>(slot)]);
        // A "0" cell is an empty slot and is not stored; text that isn't a number is stored as
        // code 0.
        if (cell == "0") continue;
        _stairDataDic[slot].push_back({row.StartTime, TryParseInt(cell).value_or(0)});
    }
}

// Throws std::out_of_range for a run or entry that doesn't exist.
Vec3 SpawnItem::GetStairPos(int run, int entry) const {
    const FullStairData& stairs = _fullStairDatasList.at(static_cast<size_t>(run));
    return {static_cast<float>(stairs.Line - 2), 0, GetPosZByTime(stairs.StartTime.at(static_cast<size_t>(entry)))};
}

void SpawnItem::CreateStair() {
    for (int run = 0; run < static_cast<int>(_fullStairDatasList.size()); ++run) {
        const FullStairData& stairs = _fullStairDatasList[static_cast<size_t>(run)];
        for (size_t j = 0; j < stairs.StairType.size() && j < stairs.StartTime.size(); ++j) {
            const auto code = static_cast<EItemType>(stairs.StairType[j]);
            const bool climbs = code == EItemType::StartStair || code == EItemType::UpStair ||
                                code == EItemType::Stair || code == EItemType::DownStair;
            const Vec3 at = GetStairPos(run, static_cast<int>(j));
            // A code lasts until the next entry's time, so a climbing code at the end of a run
            // places nothing. The finish does not use its end time.
            if (climbs && j + 1 < stairs.StartTime.size()) {
                CreateStair(at, stairs.StartTime[j], stairs.StartTime[j + 1], code);
            } else if (code == EItemType::FinishStair) {
                CreateStair(at, stairs.StartTime[j], 0, code);
            }
        }
    }
}

void SpawnItem::CreateStair(Vec3 start, float startTime, float endTime, EItemType code) {
    if (!_stairGo) _stairGo = GetEntityByEItemType(EItemType::Cube);
    // Steps are one unit long and a part counts as a whole one: 450 ms at a speed of 10 is 4.5
    // units and gives 5 steps.
    const int steps =
        static_cast<int>(std::ceil((endTime - startTime) / 1000 * static_cast<float>(PlayerController::Player_Speed)));
    const auto climb = [&](float rise) {
        for (int i = 0; i < steps; ++i) {
            // The block is placed before the height changes, so the first block of a climb keeps
            // the height the climb starts from.
            CreateEachStair(start, kBlock);
            currentHeight += rise;
            currentZ += 1;
        }
    };
    switch (code) {
        case EItemType::StartStair:
            currentZ = start.z;
            stairSectionPosZ = {};
            stairSectionPosZ.StartZ = start.z;
            _roadMaterialIndex = 1;
            // The previous run may have ended below zero; a new one must not begin under the road.
            currentHeight = std::max(currentHeight, 0.0f);
            CreateEachStair(start, kStartLine);
            climb(ConstData::StairHeight);
            break;
        case EItemType::UpStair: climb(ConstData::StairHeight); break;
        case EItemType::Stair:
            for (int i = 0; i < steps; ++i) {
                PlaceBlock(start, false);
                currentZ += 1;
            }
            break;
        case EItemType::DownStair: climb(-ConstData::StairHeight); break;
        case EItemType::FinishStair:
            // Steps down until the stair is less than 0.25 above the road. With steps of 0.5 from
            // height 1, blocks go at 1 and 0.5, and the end line adds the last at 0. The loop ends
            // only if StairHeight is positive.
            while (currentHeight >= kGroundHeight) {
                CreateEachStair(start, kBlock);
                currentHeight -= ConstData::StairHeight;
                currentZ += 1;
            }
            CreateEachStair(start, kEndLine);
            // The end line doesn't advance currentZ, so this is the z of the last block.
            stairSectionPosZ.EndZ = currentZ;
            stairSectionPosZ.Line = static_cast<int>(start.x) + 2;
            _allStairSectionPosZDataDic[static_cast<int>(start.x) + 2].push_back(stairSectionPosZ);
            break;
        default: break;
    }
}

void SpawnItem::CreateEachStair(Vec3 position, int kind) {
    if (kind == kStartLine) {
        TriggerLine({position.x, 0.5f, currentZ - kLineOffset}, ConstData::StairStartTag);
        return;
    }
    // Unlike the start line, the end line goes on to place a block too.
    if (kind == kEndLine) TriggerLine({0, 0.5f, currentZ + kLineOffset}, ConstData::StairEndTag);
    PlaceBlock(position, true);
}

SceneObject& SpawnItem::TriggerLine(Vec3 position, const char* tag) {
    GameController* clock = GameController::Find();
    SceneObject& line = SceneObject::Create("HoleCollider", clock ? clock->NeedRecyleContent.Get() : nullptr);
    line.SetTag(tag);
    line.SetLocalPosition(position);
    line.Add<BoxCollider>().SetSize(kLineSize);
    return line;
}

void SpawnItem::PlaceBlock(Vec3 position, bool tilted) {
    const Vec3 at{position.x, currentHeight, currentZ};
    // Recorded even when there is no template, so the height queries don't depend on a block being
    // spawned. Only x is read from position.
    _stairVe3.push_back(at);
    if (_stairGo) {
        SceneObject& block = ItemPool::Take(_stairGo, StaitContentOnRoadObj, at);
        block.SetLocalScale(ConstData::StairScale);
        auto* renderer = block.Get<MeshRenderer>();
        if (renderer && static_cast<size_t>(_roadMaterialIndex) < RoadMaterial.size()) {
            renderer->SetMaterial(RoadMaterial[static_cast<size_t>(_roadMaterialIndex)]);
        }
        if (tilted) {
            // The tilt goes on the object that carries the box collider, which is found even when
            // inactive.
            if (auto* box = block.GetInChildren<BoxCollider>(Inactive::Include)) {
                box->Object().SetLocalEuler(ConstData::StairRotate);
            }
        }
    }
    _roadMaterialIndex = 1 - _roadMaterialIndex;
}

// A lane must be present in both maps to match. A span from 10 to 14 covers z above 9.5 and below
// 14.5. The pointer leads into a vector, so don't keep it once the lane may get another span.
const StairSectionPosZ* SpawnItem::SpanAt(int lane, float z) const {
    if (!_allStairSectionDataDic.contains(lane)) return nullptr;
    const auto spans = _allStairSectionPosZDataDic.find(lane);
    if (spans == _allStairSectionPosZDataDic.end()) return nullptr;
    for (const StairSectionPosZ& span : spans->second) {
        if (span.StartZ - kSpanReach < z && z < span.EndZ + kSpanReach) return &span;
    }
    return nullptr;
}

bool SpawnItem::DudgeRoadShouldEmpty(Vec3 position) const {
    return SpanAt(static_cast<int>(std::lround(position.x)) + 2, position.z) != nullptr;
}

// Lanes 1 and 3 give "13". The reference is to the member Line, which the next call overwrites.
const std::string& SpawnItem::DudgeCurrentPosZLineIndex(Vec3 position) {
    Line.clear();
    for (const auto& [lane, spans] : _allStairSectionDataDic) {
        if (SpanAt(lane, position.z)) Line += std::to_string(lane);
    }
    return Line;
}

bool SpawnItem::DudgeHairOnStair(int lane, float timeMs) const {
    const auto spans = _allStairSectionDataDic.find(lane);
    if (spans == _allStairSectionDataDic.end()) return false;
    for (const StairSectionTime& span : spans->second) {
        if (span.StartTime < timeMs && timeMs < span.EndTime) return true;
    }
    return false;
}

const Vec3* SpawnItem::BlockAt(int slot, float z, bool inclusive) const {
    const auto x = static_cast<float>(slot - 2);
    for (const Vec3& block : _stairVe3) {
        // Exact comparison works because both sides are small whole numbers held as floats.
        if (block.x != x) continue;
        // At z = 10.5 a block at 10 matches only in the inclusive form. When two blocks match, the
        // one placed earlier wins.
        const bool inside =
            inclusive ? block.z - 0.5f <= z && z <= block.z + 0.5f : z - 0.5f < block.z && block.z < z + 0.5f;
        if (inside) return &block;
    }
    return nullptr;
}

float SpawnItem::GetStairCurrentY(int slot, float z) const {
    const Vec3* block = BlockAt(slot, z, false);
    // 0 stands for no block as well as for a block at road level.
    return block ? block->y : 0;
}

float SpawnItem::GetHairPositionYOnStair(int slot, float timeMs) const {
    const Vec3* block = BlockAt(slot, GetPosZByTime(timeMs), true);
    if (!block) return kHairOffStairs;
    // A block at 0.5 puts the hair at 1.7; a block below zero counts as no stairs.
    return block->y < 0 ? kHairOffStairs : block->y + kHairAboveStep;
}

float SpawnItem::GetDoubleHairPositionYOnStair(int slot, float timeMs) const {
    const Vec3* block = BlockAt(slot, GetPosZByTime(timeMs), true);
    // Takes the block's own height without the offset that single hair gets.
    return block && block->y >= 0 ? block->y : 0;
}

}  // namespace game::hair
