#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

struct AnimationSet;

/// Plays keyed clips on the objects below it, one state at a time. See docs/animation.md.
/// Switching its object off puts it back in its first state.
class Animator final : public Component {
public:
    /// Starts a state from its beginning, with no blend. An empty name is the first state; an unknown one is ignored.
    void Play(std::string_view state = {});

    /// Takes the transition with this trigger, if one leaves the current state. A trigger that no transition mentions
    /// blends to the state of that name.
    void SetTrigger(std::string_view trigger);

    void SetBool(std::string_view flag, bool value) { SetFloat(flag, value); }
    void SetFloat(std::string_view parameter, float value) { m_parameters[std::string(parameter)] = value; }
    void SetSpeed(float speed) { m_speed = speed; }

    std::string_view State() const;
    bool IsInState(std::string_view state) const { return State() == state; }

    /// Clip lengths played in this state: above 1 once it has ended or looped.
    float NormalizedTime() const;

    /// Moves on and poses the objects. It happens every frame while enabled; call it to pose a disabled one.
    void Step(float dt);

    void Fields(FieldList& fields) override;

private:
    struct Pose {
        Vec3 position{};
        Quat rotation = kNoRotation;
        Vec3 scale{1, 1, 1};
        float alpha = 1;
    };

    /// An object that some clip moves. `shown` and `blendFrom` are relative to `rest`.
    struct Joint {
        std::string_view path;
        Handle<SceneObject> object;
        bool moves = false, turns = false, scales = false, fades = false;
        Pose rest, shown, blendFrom;
    };

    void OnAttach() override;
    void OnDisable() override;
    void LateUpdate(float dt) override { Step(dt); }

    void Enter(std::string_view state, bool blend);
    void FollowFlags();
    void FireEvents(float from, float to);
    bool Bind(Joint& joint);
    Pose Sample(const Joint& joint) const;
    void Show(Joint& joint, const Pose& pose);
    float Parameter(std::string_view name, float fallback) const;

    const AnimationSet* m_set = nullptr;
    std::vector<Joint> m_joints;
    std::map<std::string, float, std::less<>> m_parameters;
    float m_speed = 1;
    size_t m_state = 0;
    float m_time = 0;
    float m_blendLeft = 0;
};

}  // namespace engine
