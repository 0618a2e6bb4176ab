/*
 * Turns the current song's chart into a chain of linked road pieces under one parent object. The
 * work is a routine spread over frames: clear the old road, read the rows, lay and link the
 * pieces, then shift the parent and report completion. GenerateComplete turns true only at the
 * very end, so an early exit leaves it false.
 */
#include "gameplay/road/road_manager.hpp"

#include "engine/core/fresh_start.hpp"
#include "engine/scene/template.hpp"
#include "framework/game_log.hpp"
#include "framework/tables/global_data.hpp"
#include "gameplay/road/chart.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"

namespace game::QV {

namespace {
const bool kFresh = FreshStart::Keep(RoadManager::speed, RoadManager::HighRate, RoadManager::LastAddTime,
                                     RoadManager::LastEndRoadHightOffsetX);
}

float RoadManager::Shift() { return GlobalDataManager::Instance().GetFloat("RoadTimeOffset", 1); }

Routine RoadManager::GeneratorByNote() {
    GenerateComplete = false;
    speed = GlobalDataManager::Instance().GetFloat("MaleSpeed", 10);
    Clear();
    co_await NextFrame{};

    GameManager& game = GameManager::Instance();
    AllRoadList.clear();
    LoadTextures(game.CurrentSongData()->RoadColor);
    LastEndRoadHightOffsetX = GlobalDataManager::Instance().GetInt("EndRoadHightOffset", 2);
    GameLog::Info("RoadManagerRoadManagerRoadManagerRoadManagerRoadManagerGeneratorByNote");
    RingDatas = game.SongNoteAsset ? Chart::Read(*game.SongNoteAsset) : Rows<QVNoteData>{};
    if (RingDatas.empty()) co_return;

    // SongEndTime stays in milliseconds, while EndNoteTime below is in seconds.
    GameController::Instance().SongEndTime = RingDatas.back()->StartTime;
    game.EndNoteTime = RingDatas.back()->StartTime / 1000;
    soundRoadGoParent = &SceneObject::Create("soundRoadGoParent");
    co_await NextFrame{};

    if (!LayPieces()) co_return;
    co_await NextFrame{};

    // Pieces place themselves by local position under this parent, so moving it carries the whole
    // road along.
    soundRoadGoParent->SetPosition(kForward * Shift());
    GenerateComplete = true;
}

void RoadManager::Clear() { Destroy(std::exchange(soundRoadGoParent, nullptr)); }

void RoadManager::LoadTextures(int roadColor) {
    const std::string number = std::to_string(roadColor);
    // The number is appended to a fixed 0, so colour 3 loads "WR_flatformTex_03".
    RoadTexture2D = Texture::Load("GamePrefab/Road/Texture/WR_flatformTex_0" + number);
    RoadDangangTexture2D = Texture::Load("GamePrefab/Road/Texture/Dangang_0" + number);
}

bool RoadManager::LayPieces() {
    FirstRoad = LastRoad = nullptr;
    for (Chart::Piece& plan : Chart::GroupIntoPieces(RingDatas)) {
        // Types count from 1 and the table from 0, so type 1 is entry 0.
        const auto& kind = RoadDataManager::Instance().GetAllItem()[plan.type - 1];
        const Template shape = Template::Load(kind->path);
        RoadObj* piece = shape ? shape.Instantiate(soundRoadGoParent).Get<RoadObj>() : nullptr;
        if (!piece) {
            GameLog::Error("The road kind {} has no piece to build: \"{}\" is not one", plan.type, kind->path);
            // Pieces laid so far stay under the parent until the next Clear.
            return false;
        }
        // Must come before the piece's first frame, when Init reads the rows and times. No frame
        // passes within this loop, so the links and isLast are set by then as well.
        piece->SetRoadData(std::move(plan.rows), kind);
        Append(*piece);
    }
    if (LastRoad) LastRoad->isLast = true;
    return LastRoad != nullptr;
}

// The old LastRoad is read for preRoad, isFirst and the forward link before it is replaced. For
// the first piece it is null, so the piece becomes FirstRoad instead of someone's nextRoad.
void RoadManager::Append(RoadObj& piece) {
    piece.preRoad = LastRoad;
    piece.isFirst = !LastRoad;
    (LastRoad ? LastRoad->nextRoad : FirstRoad) = &piece;
    LastRoad = &piece;
    AllRoadList.emplace_back(&piece);
}

}  // namespace game::QV
