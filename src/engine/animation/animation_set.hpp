#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.hpp"

namespace engine {

/// The states of an animator, each with its clip, and the ways between them. See docs/animation.md.
struct AnimationSet {
    /// What a clip does to one object, relative to the pose in which the template left it.
    struct Track {
        Curve position;
        Curve rotation;
        Curve scale;
        Curve alpha;

        void Fields(FieldList& fields) {
            fields("position", position)("rotation", rotation)("scale", scale)("alpha", alpha);
        }
    };

    struct Event {
        float time = 0;
        std::string call;
        DataNode argument;

        void Fields(FieldList& fields) { fields("time", time)("call", call)("argument", argument); }
    };

    struct State {
        NamedValues<Track> tracks;
        std::vector<Event> events;
        float length = 0;
        bool loop = false;
        bool linear = false;
        float blend = 0.1f;
        std::string next;
        std::string speed;

        void Fields(FieldList& fields) {
            fields("tracks", tracks)("events", events)("length", length)("loop", loop)("linear", linear);
            fields("blend", blend)("next", next)("speed", speed);
        }
    };

    struct Transition {
        std::vector<std::string> from;
        std::string to;
        std::string trigger;
        std::string flag;
        bool is = true;

        void Fields(FieldList& fields) { fields("from", from)("to", to)("trigger", trigger)("flag", flag)("is", is); }
    };

    /// The first is the default.
    NamedValues<State> states;
    std::vector<Transition> transitions;

    void Fields(FieldList& fields) { fields("states", states)("transitions", transitions); }

    std::optional<size_t> FindState(std::string_view name) const;
};

/// The set itself, or the name of a resource that holds it. Each is read once, and stays for the process.
void Read(FieldSource source, const AnimationSet*& set);

}  // namespace engine
