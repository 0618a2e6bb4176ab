/*
 * Lets the long hair down to the board of the run's score and then opens the results.
 * ShowEndTrailUnfold colours and shows it; UnfoldHair measures it, starts the stretch and
 * schedules what follows with nested delays. A run that reaches the best score goes on to the
 * results, while a lesser one first has the last camera pan to the best score's board.
 */
#include "legacy_modes/hair_runner/end_trail_hair.hpp"

#include <fmt/format.h>

#include <cmath>

#include "content/sound_manager.hpp"
#include "engine/animation/tween.hpp"
#include "engine/device/input.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/virtual_camera.hpp"
#include "engine/scene/delay.hpp"
#include "framework/timer.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_windows.hpp"
#include "legacy_modes/hair_runner/cm_camera_manager.hpp"
#include "legacy_modes/hair_runner/hair_manager.hpp"
#include "legacy_modes/hair_runner/score_board.hpp"

namespace game::hair {

REGISTER_COMPONENT(EndTrailHair);

namespace {

constexpr double kStretchSeconds = 3;
// Half a second longer than the stretch, so the hair has come to rest before anything follows.
constexpr double kSettleSeconds = 3.5;
constexpr double kPanAfterSeconds = 0.3;
constexpr double kPanSeconds = 2;
constexpr double kResultsAfterPanSeconds = 5;
constexpr double kResultsSeconds = 1;
constexpr double kMusicToResultsSeconds = 0.5;
constexpr Vec3 kPanOffset{EndTrailHair::kBoardOffsetX, -3, 0};

}  // namespace

void EndTrailHair::Fields(FieldList& fields) {
    fields("AllHair101Node", AllHair101Node)("AllHairNeedChangeColorNode", AllHairNeedChangeColorNode);
    fields("BestBottomHairNode", BestBottomHairNode);
}

void EndTrailHair::ShowEndTrailUnfold() {
    if (HairManager::Instance) {
        const MaterialRef colour =
            HairManager::Instance->GetMaterialByColorId(HairManager::Instance->CurrentHairColorId());
        for (const auto& renderer : AllHairNeedChangeColorNode) {
            if (renderer && colour) renderer->SetMaterial(colour);
        }
    }
    Object().SetActive(true);
}

float EndTrailHair::GetHairLength() {
    if (BestBottomHairNode && !AllHair101Node.empty() && AllHair101Node.front()) {
        // With the first node at height -1 and the bottom one at -21, the length is 20. When a
        // node is missing, the last measured value is returned.
        _hairLength = std::abs(BestBottomHairNode->Position().y) - std::abs(AllHair101Node.front()->Position().y);
    }
    return _hairLength;
}

void EndTrailHair::StretchHair(int score) {
    const ScoreBoard* boards = ScoreBoard::Instance;
    const float length = GetHairLength();
    const float boardY = boards ? boards->GetScorePositionY(score) : 0;
    // The boards hang downwards, so boardY is negative. A length of 20 and a board at -50 give
    // -30, which lowers the nodes by 30; a board at -15 is within the hair's reach, and nothing
    // moves.
    m_stretch = std::abs(boardY) > length ? length + boardY : 0;
    for (const auto& node : AllHair101Node) {
        if (!node) continue;
        TweenPosition(*node, Axis::Y, node->Position().y + m_stretch, kStretchSeconds).SetEase(Ease::Linear);
    }

    const SongPtr song = GameManager::Instance().CurrentSongData();
    const int best = song ? song->BestScore() : 0;
    const Vec3 bestBoard = boards ? boards->GetScorePosition(best) : Vec3{};
    if (CMCameraManager* cameras = CMCameraManager::Instance; cameras && cameras->BestScorePos) {
        cameras->BestScorePos->SetPosition({bestBoard.x + kBoardOffsetX, m_stretch, bestBoard.z});
    }
    // Below 10 points the marker board stays where it is; otherwise it goes to the higher of this
    // score and the best.
    if (score >= 10 && ScoreBoard::Instance) ScoreBoard::Instance->SetBestScoreBoardPos(std::max(score, best));

    const float bestY = bestBoard.y;
    // An equal score counts as beaten. Without a song the best is 0, so a score of 0 does too.
    const bool beaten = score >= best;
    After(kSettleSeconds, *this, [this, beaten, bestY] {
        if (beaten) return OpenResults(kResultsSeconds);
        After(kPanAfterSeconds, *this, [this, bestY] { PanToBestScore(bestY); });
        // Results come about 5 seconds after the stretch begins when the best is beaten (3.5 + 1 +
        // 0.5), otherwise about 9 (3.5 + 5 + 0.5). The pan runs from 3.8 to 5.8 seconds, well
        // inside that.
        OpenResults(kResultsAfterPanSeconds);
    });
}

void EndTrailHair::PanToBestScore(float bestY) {
    CMCameraManager* cameras = CMCameraManager::Instance;
    VirtualCamera* camera = cameras ? cameras->LastCamera() : nullptr;
    if (!camera || !cameras->BestScorePos) return;
    SceneObject& target = *cameras->BestScorePos;
    // The marker starts from what the camera follows already, so the pan sets out from the present
    // view and not from the board.
    if (camera->follow) target.SetPosition(camera->follow->Position());
    target.SetPosition(target.Position() + kPanOffset);
    camera->follow = &target;
    Log::Info(fmt::format("bestScorePosy.Position:{}", bestY));
    Log::Info(fmt::format(" CMCameraManager.Instance.BestScorePos：{}", target.Position().y));
    TweenPosition(target, Axis::Y, bestY, kPanSeconds);
    Log::Info(fmt::format("Pos:{}", target.Position().y));
}

void EndTrailHair::OpenResults(double afterSeconds) {
    After(afterSeconds, *this, [this] {
        SoundManager::Instance().StopMusic();
        After(kMusicToResultsSeconds, *this, [] { RunWindows::Get().Open(RunWindow::Results); });
    });
}

void EndTrailHair::Update(float) {
    if (Input::KeyPressed(Input::Key{'a'})) {
        for (const auto& node : AllHair101Node) {
            if (node) TweenPosition(*node, Axis::Y, lastPosY, 1);
        }
    }
    // Runs the whole stretch again with the current score, and so schedules the results as well.
    if (Input::KeyPressed(Input::Key{'b'})) StretchHair(GameManager::Instance().Score);
}

}  // namespace game::hair
