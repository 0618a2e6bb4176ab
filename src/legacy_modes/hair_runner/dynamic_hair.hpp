#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class HangingChain;
}

namespace game::hair {

/// One chain of hair segments below the head. Its length is the number of segments shown: the others are scaled to
/// nothing across, which folds the rest of the chain away. A chain below an object named "BoneFollower" carries the
/// colliders that saws cut.
class DynamicHair final : public Component {
public:
    static constexpr float kElasticity = 0.05f;
    static constexpr float kDamping = 0.2f;

    void AddHair(int count);
    void CutHair(int count);
    void ExecuteAddHair() { AddHair(1); }
    void ExecuteCutHair() { CutHair(1); }

    /// Length 0, and the physics back to its settings.
    void ResetHair();

    /// Cuts all of the runner's hair back to this segment, if it is one of this collider chain.
    void HideAllChild(const SceneObject& segment);

    /// Cuts all of the runner's hair.
    void HideAllChild();

    const std::vector<Handle<SceneObject>>& GetExistHairObject() const { return existHairObject; }
    const std::vector<Vec3>& GetBonesPosV3() const { return _bonesPosV3; }
    int GetCurrentLength() const { return currentLength; }
    int Capacity() const { return static_cast<int>(existHairObject.size()) - 1; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Show(int index, bool shown);

    bool _isColliderNode = false;
    std::vector<Handle<SceneObject>> existHairObject;
    int currentLength = 0;
    Handle<HangingChain> hairPhysics;
    std::vector<Vec3> _bonesPosV3;
};

}  // namespace game::hair
