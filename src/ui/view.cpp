/*
 * Finds the named parts of a window or item and wires up their clicks and texts. Callers pass a
 * `PartRef`; `Part` resolves it through `Control` and throws when nothing is found, so the
 * functions built on it need no null checks for the part. Plain and localised text share one
 * label: writing plain text clears the key, and setting a key brings it back.
 */
#include "ui/view.hpp"

#include <stdexcept>

#include "engine/core/text.hpp"
#include "engine/gui/control.hpp"
#include "engine/gui/text.hpp"
#include "framework/localisation/localization_text.hpp"
#include "ui/items/event_trigger_listener.hpp"

namespace game {
namespace {

// The control is asked at each event and not at binding, so a button disabled later ignores the
// press. A part without a `Control` runs the action every time.
EventTriggerListener::PointerCallback WhileUsable(const Owner& owner, SceneObject& part, std::function<void()> action) {
    return {owner, [&part, action = std::move(action)](const PointerEvent&) {
                const auto* control = part.Get<Control>();
                if (!control || control->Usable()) action();
            }};
}

Text& LabelOf(SceneObject& part) {
    Text* label = part.GetInChildren<Text>(Inactive::Include);
    if (!label) throw std::runtime_error(part.Path() + " has no text");
    return *label;
}

/// A text written from code, which no longer follows the language.
Text& UnlocalisedLabel(SceneObject& part) {
    Text& label = LabelOf(part);
    if (auto* localised = label.Object().Get<LocalizationText>()) localised->key.clear();
    return label;
}

}  // namespace

SceneObject* View::Control(std::string_view path, Inactive inactive) const {
    return Control(path, ViewObject(), inactive);
}

SceneObject* View::Control(std::string_view path, SceneObject* parent, Inactive inactive) {
    for (std::string_view name : Split(path, "/")) {
        // Each name is searched under the match of the one before: "SonglistBtn/RedPoint" finds
        // the button, then the point inside it. After a miss `parent` stays null through the
        // remaining names.
        if (parent) parent = parent->Search(name, inactive);
    }
    return parent;
}

SceneObject& View::Part(PartRef part) const {
    if (SceneObject* found = part.object ? part.object : Control(part.path)) return *found;

    const std::string view = ViewObject() ? ViewObject()->Path() : "A window that is not open";
    throw std::runtime_error(view + " has no part \"" + std::string(part.path) + "\"");
}

void View::BindClick(PartRef part, std::function<void()> action) const {
    SceneObject& object = Part(part);
    EventTriggerListener::Get(object).onPointerClick = WhileUsable(ViewOwner(), object, std::move(action));
}

void View::BindPointerDown(PartRef part, std::function<void()> action) const {
    SceneObject& object = Part(part);
    EventTriggerListener::Get(object).onPointerDown = WhileUsable(ViewOwner(), object, std::move(action));
}

void View::SetText(PartRef part, std::string text) const { UnlocalisedLabel(Part(part)).SetText(std::move(text)); }

void View::SetPlayerText(PartRef part, std::string text) const {
    UnlocalisedLabel(Part(part)).SetPlayerText(std::move(text));
}

void View::SetTextKey(PartRef part, std::string_view key) const {
    // The component belongs on the label's own object, which may be a child of the part.
    LabelOf(Part(part)).Object().GetOrAdd<LocalizationText>().ChangeKey(std::string(key));
}

}  // namespace game
