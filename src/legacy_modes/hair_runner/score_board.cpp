/*
 * Spawns a column of numbered boards and answers where a given score stands in it. The spawning
 * routine fills two maps keyed by score, one of positions and one of objects, and the lookups read
 * them, so a board can be found only once its frame has come.
 */
#include "legacy_modes/hair_runner/score_board.hpp"

#include <string>

#include "engine/text/text_3d.hpp"
#include "legacy_modes/hair_runner/const_data.hpp"
#include "legacy_modes/hair_runner/item_pool.hpp"

namespace game::hair {

REGISTER_COMPONENT(Board);
REGISTER_COMPONENT(ScoreBoard);

void Board::Fields(FieldList& fields) { fields("TextMesh", TextMesh); }

void Board::SetScore(int score) {
    if (TextMesh) TextMesh->SetText(std::to_string(score));
}

void ScoreBoard::StartSpawnBoard() { Start(SpawnBoards()); }

Routine ScoreBoard::SpawnBoards() {
    for (int i = 0; i < kBoardCount && !BaseEntity.empty(); ++i) {
        const Template& source = BaseEntity[static_cast<size_t>(i) % BaseEntity.size()];
        SceneObject& board = ItemPool::Take(source, &Object(), {0, -kBoardSpacing * static_cast<float>(i), 0});
        const int score = ConstData::ScoreBoardBaseScore + 5 * i;
        tempBoard = board.Get<Board>();
        if (tempBoard) tempBoard->SetScore(score);
        _scoreBoardDic[score] = board.Position();
        _scoreBoardGoDic[score] = &board;
        co_await NextFrame{};
    }
}

float ScoreBoard::GetScorePositionY(int score) const { return GetScorePosition(score).y; }

Vec3 ScoreBoard::GetScorePosition(int score) const {
    // Integer division rounds down to the key: 23 / 5 * 5 gives 20.
    const auto board = _scoreBoardDic.find(score / 5 * 5);
    return board == _scoreBoardDic.end() ? Vec3{} : board->second;
}

void ScoreBoard::SetBestScoreBoardPos(int bestScore) {
    // The multiplier text is hidden only when the best score is itself a key, while the marker
    // below uses the rounded lookup.
    if (const auto board = _scoreBoardGoDic.find(bestScore); board != _scoreBoardGoDic.end() && board->second) {
        if (SceneObject* multiplier = board->second->Search("MultiplierText")) multiplier->SetActive(false);
    }
    if (!BestScoreBoard) return;
    const Vec3 at = BestScoreBoard->Position();
    BestScoreBoard->SetPosition({at.x, GetScorePositionY(bestScore), at.z});
    BestScoreBoard->SetActive(true);
}

}  // namespace game::hair
