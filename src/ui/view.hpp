#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// A part of a view: a path of names such as "SonglistBtn/RedPoint", or an object that is already in hand.
/// Each name is looked for at any depth and in any case, inactive objects included; the first match wins.
struct PartRef {
    PartRef(const char* path) : path(path) {}
    PartRef(std::string_view path) : path(path) {}
    PartRef(const std::string& path) : path(path) {}
    PartRef(SceneObject& object) : object(&object) {}
    PartRef(const Component& component) : object(&component.Object()) {}

    std::string_view path;
    SceneObject* object = nullptr;
};

/// What windows and items share: one tree of objects, and short ways to work with its named parts.
/// All but `Control` throw, which is a fault in the log, when the part or its component is missing.
class View {
public:
    /// Null if there is no such part.
    SceneObject* Control(std::string_view path, Inactive inactive = Inactive::Include) const;
    static SceneObject* Control(std::string_view path, SceneObject* parent, Inactive inactive = Inactive::Include);

    SceneObject& Part(PartRef part) const;

    template <class T>
    T& Part(PartRef part) const {
        return Part(part).Require<T>();
    }

    /// These replace what the part did before, and end with the view. A part that is a button must be interactable.
    void BindClick(PartRef part, std::function<void()> action) const;
    void BindPointerDown(PartRef part, std::function<void()> action) const;

    template <class T>
    void BindClick(PartRef part, void (T::*method)()) {
        BindClick(part, [this, method] { (static_cast<T*>(this)->*method)(); });
    }

    template <class T>
    void BindPointerDown(PartRef part, void (T::*method)()) {
        BindPointerDown(part, [this, method] { (static_cast<T*>(this)->*method)(); });
    }

    /// Writes to the part's own text, or else to the first one inside it, such as a button's label.
    void SetText(PartRef part, std::string text) const;
    void SetText(PartRef part, int number) const { SetText(part, std::to_string(number)); }

    /// The same with a text of the player's own, such as a file's name, in which a character that no font has is no
    /// fault of the game's.
    void SetPlayerText(PartRef part, std::string text) const;

    /// The same with the localised text of a key, which then follows the language.
    void SetTextKey(PartRef part, std::string_view key) const;

    void SetShown(PartRef part, bool shown) const { Part(part).SetActive(shown); }

protected:
    ~View() = default;

private:
    virtual SceneObject* ViewObject() const = 0;
    virtual const Owner& ViewOwner() const = 0;
};

}  // namespace game
