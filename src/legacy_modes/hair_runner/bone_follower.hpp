#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game::hair {

/// Keeps its object where the target is, turned as it is: for the hair that saws can reach, which hangs apart from her
/// body so that what it meets is not taken for what she meets.
class BoneFollower final : public Component {
public:
    void Fields(FieldList& fields) override { fields("target", target); }

    Handle<SceneObject> target;

private:
    void OnFirstFrame() override { Follow(); }
    void Update(float) override { Follow(); }
    void Follow();
};

}  // namespace game::hair
