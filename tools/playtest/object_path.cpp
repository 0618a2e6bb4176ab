/*
 * Resolves textual paths to scene objects and reads the texts they show. A path is consumed from
 * the front, one selector at a time: the first picks an open window or searches all scenes, and
 * each later one searches below the matches so far. All candidates are carried along to the end,
 * where the first one wins.
 */
#include "playtest/object_path.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/gui/hit_test.hpp"
#include "engine/gui/text.hpp"
#include "engine/scene/scene.hpp"
#include "ui/windows/window_manager.hpp"

namespace playtest {

using namespace engine;

namespace {

using Objects = std::vector<SceneObject*>;

// Both views point into the caller's path and are valid only as long as that string.
struct Selector {
    std::string_view name;
    std::string_view filter;
};

/// Takes one name, with its brackets, off the front of a path.
Selector TakeSelector(std::string_view& path) {
    Selector selector{path.substr(0, path.find_first_of("/["))};
    path.remove_prefix(selector.name.size());
    if (path.starts_with('[')) {
        // A bracket closes at `]/` or at the path's last character, so a text filter may hold
        // slashes. From `Item[text=Hi]/Icon` this takes the name `Item` and the filter `text=Hi`,
        // and leaves `Icon`.
        const size_t close = std::min(path.find("]/"), path.size() - 1);
        selector.filter = path.substr(1, close - 1);
        path.remove_prefix(close + 1);
    }
    if (!path.empty()) path.remove_prefix(1);
    return selector;
}

Objects Select(const Objects& trees, Selector selector) {
    Objects matches;
    for (SceneObject* tree : trees) {
        tree->Walk([&](SceneObject& object) {
            if (EqualsIgnoringCase(object.Name(), selector.name)) matches.push_back(&object);
        });
    }
    // Indexes count after this ordering. If the first of three matches is hidden, it moves to the
    // end: `[0]` is the second in walking order and `[2]` the hidden one.
    std::stable_partition(matches.begin(), matches.end(), IsShown);

    constexpr std::string_view kTextFilter = "text=";
    if (selector.filter.starts_with(kTextFilter)) {
        std::erase_if(matches, [&](SceneObject* match) {
            return !ShowsText(*match, selector.filter.substr(kTextFilter.size()));
        });
    } else if (!selector.filter.empty()) {
        // A filter that does not start with a number makes stoul throw; an index past the end
        // selects nothing.
        const size_t index = std::stoul(std::string(selector.filter));
        return index < matches.size() ? Objects{matches[index]} : Objects{};
    }
    return matches;
}

Objects SelectTop(Selector selector) {
    if (const auto window = game::WindowManager::GetWindow(selector.name)) return {window->WndObject()};
    Objects roots;
    for (const Scene* scene : Scene::All()) roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    return Select(roots, selector);
}

/// Breaks that only serve the layout do not count.
std::string Plain(std::string_view text) { return ReplaceAll(ReplaceAll(text, "\u00A0", " "), "\n", " "); }

}  // namespace

SceneObject* FindByPath(std::string_view path) {
    Objects matches = SelectTop(TakeSelector(path));
    // A window may have no object, and the loop below dereferences every match.
    std::erase(matches, nullptr);
    while (!path.empty()) {
        Objects children;
        // The search goes on among the children, so a match cannot match itself again. Without
        // matches the rest of the path is still consumed and the answer is null.
        for (const SceneObject* match : matches)
            children.insert(children.end(), match->Children().begin(), match->Children().end());
        matches = Select(children, TakeSelector(path));
    }
    return matches.empty() ? nullptr : matches.front();
}

bool IsShown(const SceneObject* object) {
    return object && object->ActiveInHierarchy() && Gui::GroupAlpha(*object) > 0;
}

bool ShowsText(SceneObject& object, std::string_view text) {
    // One label must hold the whole text. A label `Play\nnow` matches `Play now`, as both sides
    // are made plain first.
    return std::ranges::any_of(object.GetAllInChildren<Text>(),
                               [&](const Text* label) { return Plain(label->GetText()) == Plain(text); });
}

std::string ShownTexts(SceneObject& object) {
    std::string texts;
    for (const Text* label : object.GetAllInChildren<Text>()) texts += " \"" + Plain(label->GetText()) + "\"";
    return texts;
}

}  // namespace playtest
