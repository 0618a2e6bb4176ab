#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.hpp"

namespace playtest {

/// The object that a path names, or null: a window's class name, then the names of objects inside it, each at any
/// depth, shown ones first. `Name[2]` is the third match and `Name[text=Hi]` the one that shows that text inside it.
/// A first name that is no open window is looked for in all scenes.
engine::SceneObject* FindByPath(std::string_view path);

/// Active, and not faded out.
bool IsShown(const engine::SceneObject* object);

/// Whether the object, or something active inside it, shows exactly this text.
bool ShowsText(engine::SceneObject& object, std::string_view text);

/// For messages: every text that it shows, each in quotes.
std::string ShownTexts(engine::SceneObject& object);

}  // namespace playtest
