#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class MeshRenderer;
}

namespace game::hair {

/// The long hair of the finish, which unfolds down the column of score boards to the run's score, before the results
/// open.
class EndTrailHair final : public Component {
public:
    static constexpr float kBoardOffsetX = 4.7f;

    /// In the colour of the run, and shown.
    void ShowEndTrailUnfold();
    void UnfoldHair(int score) { StretchHair(score); }
    float GetHairLength();

    /// How far the hair was let down, by the last stretch.
    float Stretch() const { return m_stretch; }

    void Fields(FieldList& fields) override;

    std::vector<Handle<SceneObject>> AllHair101Node;
    std::vector<Handle<MeshRenderer>> AllHairNeedChangeColorNode;
    Handle<SceneObject> BestBottomHairNode;
    float lastPosY = 0;

private:
    void Update(float dt) override;
    void StretchHair(int score);
    void PanToBestScore(float bestY);
    void OpenResults(double afterSeconds);

    float _hairLength = 0;
    float m_stretch = 0;
};

}  // namespace game::hair
