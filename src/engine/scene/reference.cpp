/*
 * Turns the text of a reference into an object, by relative steps or by a search that widens from
 * the object outwards.
 */
#include "engine/scene/reference.hpp"

#include <functional>

#include "engine/scene/scene_object.hpp"

namespace engine {
namespace {

SceneObject* Resolve(SceneObject* from, std::string_view path) {
    // Going above the top yields a null object, which ends the recursion here with no result.
    if (!from || path == ".") return from;
    if (path == "..") return from->Parent();
    if (path.starts_with("../")) return Resolve(from->Parent(), path.substr(3));

    // The nearest match wins: what lies below a scope is tried first, then the scope itself, then
    // its parent in the same way.
    for (SceneObject* scope = from; scope; scope = scope->Parent()) {
        SceneObject* found =
            FollowReference(*scope, path, std::mem_fn(&SceneObject::Children), std::mem_fn(&SceneObject::Name));
        if (found) return found;
        if (scope->Name() == path) return scope;
    }
    return nullptr;
}

}  // namespace

void Read(FieldSource source, Handle<SceneObject>& object) {
    // Empty text is a valid way to write null, so only a path that finds nothing is reported.
    const std::string& path = source.node.Text();
    object = path.empty() ? nullptr : Resolve(source.object, path);
    if (!path.empty() && !object) source.node.Fail("there is no object \"" + path + "\"");
}

}  // namespace engine
