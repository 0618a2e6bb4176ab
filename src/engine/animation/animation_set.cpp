/*
 * Reads animation sets from data, checks them once and keeps them for all animators that name the
 * same node. The checks let Animator rely on there being a first state and on every `next`, `from`
 * and `to` naming a state.
 */
#include "engine/animation/animation_set.hpp"

#include <algorithm>
#include <map>

#include "engine/core/immortal.hpp"
#include "engine/scene/template.hpp"

namespace engine {
namespace {

// The end of the longest curve in any track; an empty curve counts as 0. With a position ending at
// 0.4 and an alpha at 0.6, it gives 0.6.
float LastKeyTime(const AnimationSet::State& state) {
    float time = 0;
    for (const auto& [path, track] : state.tracks) {
        time = std::max(
            {time, track.position.EndTime(), track.rotation.EndTime(), track.scale.EndTime(), track.alpha.EndTime()});
    }
    return time;
}

AnimationSet ReadChecked(const DataNode& node) {
    auto set = ReadAs<AnimationSet>({node});
    const auto require = [&](const std::string& name) {
        if (!set.FindState(name)) node.Fail("there is no state \"" + name + "\"");
    };
    // Animator starts at index 0 and reads the front state without asking whether there is one.
    if (set.states.empty()) node.Fail("an animator needs a state");
    for (auto& [name, state] : set.states) {
        // A length that is absent or not positive comes from the keys. A state without keys ends
        // up with 0.
        if (state.length <= 0) state.length = LastKeyTime(state);
        if (!state.next.empty()) require(state.next);
    }
    for (const auto& transition : set.transitions) {
        require(transition.to);
        std::ranges::for_each(transition.from, require);
    }
    return set;
}

}  // namespace

std::optional<size_t> AnimationSet::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].first == name) return i;
    }
    return std::nullopt;
}

void Read(FieldSource source, const AnimationSet*& set) {
    // A scalar is the name of a resource, anything else is the set written in place.
    const DataNode* node = source.node.IsScalar() ? LoadData(source.node.text) : &source.node;
    if (!node) source.node.Fail("there are no animations \"" + source.node.text + "\"");
    // Keyed by the node's address. A map does not move its elements when it grows, so the pointers
    // given out stay valid.
    auto& sets = Immortal<std::map<const DataNode*, AnimationSet>>();
    if (!sets.contains(node)) sets.emplace(node, ReadChecked(*node));
    set = &sets.at(node);
}

}  // namespace engine
