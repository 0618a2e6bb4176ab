#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "framework/prelude.hpp"

namespace engine {
class Text3D;
}

namespace game::hair {

/// One board of the column beside the finish, which shows its score.
class Board final : public Component {
public:
    void SetScore(int score);
    void Fields(FieldList& fields) override;

    Handle<Text3D> TextMesh;
};

/// The column of score boards that the end-of-run hair stretches down, and the marker of the best score.
class ScoreBoard final : public Component {
public:
    static constexpr int kBoardCount = 19;
    static constexpr float kBoardSpacing = 1.35f;

    static inline Handle<ScoreBoard> Instance;

    /// Places the boards, one a frame.
    void StartSpawnBoard();

    /// Of the board for the score rounded down to a multiple of 5; 0 and the origin when there is none.
    float GetScorePositionY(int score) const;
    Vec3 GetScorePosition(int score) const;

    void SetBestScoreBoardPos(int bestScore);
    static int CalcNeedBoardNumber(int score) { return score / 5 + 15; }

    void Fields(FieldList& fields) override { fields("BestScoreBoard", BestScoreBoard)("BaseEntity", BaseEntity); }

    Handle<SceneObject> BestScoreBoard;
    std::vector<Template> BaseEntity;
    Handle<Board> tempBoard;

private:
    void OnCreate() override { Instance = this; }
    Routine SpawnBoards();

    std::map<int, Vec3> _scoreBoardDic;
    std::map<int, Handle<SceneObject>> _scoreBoardGoDic;
};

}  // namespace game::hair
