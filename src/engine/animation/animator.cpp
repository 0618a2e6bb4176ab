/*
 * Runs a small state machine over an AnimationSet and poses the objects its tracks name. OnAttach
 * gathers one joint for each path. Each Step follows the flags, advances the time, samples and
 * shows the joints, fires the events that fell due and last moves on to the `next` state. Every
 * change of state goes through Enter, which restarts the clock and notes the pose to blend from.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>
#include <functional>

#include "engine/animation/animation_set.hpp"
#include "engine/gui/canvas_group.hpp"
#include "engine/scene/handlers.hpp"
#include "engine/scene/reference.hpp"

namespace engine {
namespace {

// An empty `from` list leaves from any state.
bool Leaves(const AnimationSet::Transition& transition, std::string_view state) {
    return transition.from.empty() || std::ranges::count(transition.from, state) > 0;
}

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::Fields(FieldList& fields) { fields("animations", m_set)("speed", m_speed); }

// One joint serves a path in all states, and its switches add up over them. A property that only
// one state animates is therefore written in the others too, which returns it to rest there.
void Animator::OnAttach() {
    if (!m_set) return;
    for (const auto& [name, state] : m_set->states) {
        for (const auto& [path, track] : state.tracks) {
            auto joint = std::ranges::find(m_joints, path, &Joint::path);
            if (joint == m_joints.end()) joint = m_joints.insert(joint, {.path = path});
            joint->moves |= !track.position.Empty();
            joint->turns |= !track.rotation.Empty();
            joint->scales |= !track.scale.Empty();
            joint->fades |= !track.alpha.Empty();
        }
    }
}

void Animator::OnDisable() {
    // Only an object that has gone inactive is reset. Disabling just this component keeps the
    // state and the time.
    if (!Object().ActiveInHierarchy()) Play();
}

std::string_view Animator::State() const { return m_set ? m_set->states[m_state].first : std::string_view{}; }

float Animator::NormalizedTime() const {
    const float length = m_set ? m_set->states[m_state].second.length : 0;
    // A state without length counts as ended. Otherwise, 0.75 seconds into a clip of 0.5 gives
    // 1.5.
    return length > 0 ? m_time / length : 1;
}

void Animator::Play(std::string_view state) {
    if (m_set) Enter(state.empty() ? m_set->states.front().first : state, false);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!m_set) return;
    bool mentioned = false;
    for (const auto& transition : m_set->transitions) {
        if (transition.trigger != trigger) continue;
        // The first fitting transition wins, in the order of the data.
        if (Leaves(transition, State())) return Enter(transition.to, true);
        mentioned = true;
    }
    // A trigger that is mentioned, but not for the current state, does nothing. Only an
    // unmentioned one is tried as a state's name.
    if (!mentioned) Enter(trigger, true);
}

void Animator::Enter(std::string_view state, bool blend) {
    const auto index = m_set->FindState(state);
    if (!index) return;
    m_state = *index;
    m_time = 0;
    m_blendLeft = blend ? m_set->states[m_state].second.blend : 0;
    // Blending starts from the pose last shown, even one in the middle of a blend, so an
    // interrupted blend does not jump.
    for (Joint& joint : m_joints) joint.blendFrom = joint.shown;
}

float Animator::Parameter(std::string_view name, float fallback) const {
    const auto found = m_parameters.find(name);
    return found == m_parameters.end() ? fallback : found->second;
}

void Animator::FollowFlags() {
    for (const auto& transition : m_set->transitions) {
        // A flag that was never set reads as 0, so a transition with `is` false holds from the
        // start.
        const bool holds = !transition.flag.empty() && (Parameter(transition.flag, 0) != 0) == transition.is;
        // The current state is left out as a target, or a flag that stays set would restart it at
        // every step.
        if (holds && transition.to != State() && Leaves(transition, State())) return Enter(transition.to, true);
    }
}

void Animator::Step(float dt) {
    if (!m_set) return;
    FollowFlags();
    const AnimationSet::State& state = m_set->states[m_state].second;
    const float before = m_time;
    // `state.speed` is the name of a parameter, not a number; while that is unset the factor is 1.
    m_time += dt * m_speed * Parameter(state.speed, 1);
    // The blend runs on plain time, whatever the playing speed.
    m_blendLeft = std::max(m_blendLeft - dt, 0.0f);

    for (Joint& joint : m_joints) {
        // A joint whose object is not there yet is passed over and tried again at the next step.
        if (Bind(joint)) Show(joint, Sample(joint));
    }

    // Worked out before the events fire, because an event may start another state, which `next`
    // must not then replace. Looping is not asked about: a looping state with a `next` leaves
    // after one pass.
    const bool ended = m_time >= state.length && !state.next.empty();
    const size_t playing = m_state;
    FireEvents(before, m_time);
    if (ended && m_state == playing) Enter(state.next, true);
}

void Animator::FireEvents(float from, float to) {
    // Held for the whole loop, so the rest of this state's events still fire if one of them
    // changes the state.
    const AnimationSet::State& state = m_set->states[m_state].second;
    for (const auto& event : state.events) {
        float due = event.time;
        // Moves the event to its first repeat at or after `from`. With a length of 2, an event at
        // 0.5 and a step from 2.4 to 2.6, it is due at 2.5 and fires.
        if (state.loop && state.length > 0 && due < from) due += std::ceil((from - due) / state.length) * state.length;
        // The start counts and the end does not, so an event at 0 fires in the first step and none
        // fires twice where two steps meet.
        if (due >= from && due < to) SendMessage(Object(), event.call, event.argument);
    }
}

// Looked up when needed, because a joint may belong to a part that is put on, or exchanged, later.
bool Animator::Bind(Joint& joint) {
    if (joint.object) return true;
    joint.object = joint.path == "." ? &Object()
                                     : FollowReference(Object(), joint.path, std::mem_fn(&SceneObject::Children),
                                                       std::mem_fn(&SceneObject::Name));
    // Rest is read at binding, before Show first writes to the object. Read after that, it would
    // include the animation's own offset, which would then add up.
    if (joint.object)
        joint.rest = {joint.object->LocalPosition(), joint.object->LocalRotation(), joint.object->LocalScale()};
    return joint.object;
}

Animator::Pose Animator::Sample(const Joint& joint) const {
    const AnimationSet::State& state = m_set->states[m_state].second;
    // Without a loop the time runs past the end, where the curves hold their last value.
    const float time = state.loop && state.length > 0 ? Repeat(m_time, state.length) : m_time;
    // The defaults are neutral, so a property without a track in this state comes out as the rest
    // pose.
    Pose pose;
    for (const auto& [path, track] : state.tracks) {
        if (path != joint.path) continue;
        if (!track.position.Empty()) pose.position = track.position.At(time, state.linear);
        if (!track.rotation.Empty()) pose.rotation = Euler(track.rotation.At(time, state.linear));
        if (!track.scale.Empty()) pose.scale = track.scale.At(time, state.linear);
        if (!track.alpha.Empty()) pose.alpha = track.alpha.At(time, state.linear).x;
    }
    if (m_blendLeft <= 0) return pose;

    const Pose& from = joint.blendFrom;
    // Rises from 0 to 1: with a blend of 0.1 and 0.075 left it is 0.25. The blend cannot be zero
    // here, since time left above zero was taken from it.
    const float t = 1 - m_blendLeft / state.blend;
    return {Lerp(from.position, pose.position, t), Slerp(from.rotation, pose.rotation, t),
            Lerp(from.scale, pose.scale, t), Lerp(from.alpha, pose.alpha, t)};
}

void Animator::Show(Joint& joint, const Pose& pose) {
    joint.shown = pose;
    SceneObject& object = *joint.object;
    // Position, rotation and scale are applied on top of rest, but alpha is set as it stands. Only
    // properties that some clip animates are written, so other code may set the rest.
    if (joint.moves) object.SetLocalPosition(joint.rest.position + pose.position);
    if (joint.turns) object.SetLocalRotation(joint.rest.rotation * pose.rotation);
    if (joint.scales) object.SetLocalScale(joint.rest.scale * pose.scale);
    if (joint.fades) object.GetOrAdd<CanvasGroup>().SetAlpha(pose.alpha);
}

}  // namespace engine
