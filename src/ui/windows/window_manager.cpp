/*
 * Holds one window instance per class, keyed by its runtime type, and answers which windows are
 * open, in what order, and which is active. An instance is first tracked, then listed once its
 * opening hook is done, and erased on closing; the signal is raised only for listed ones. Order
 * and visibility are read from the window objects at each call, so showing or moving a window
 * needs no update here.
 */
#include "ui/windows/window_manager.hpp"

#include <algorithm>
#include <map>
#include <typeindex>
#include <utility>

#include "engine/core/fresh_start.hpp"

namespace game::WindowManager {
namespace {

struct Instance {
    std::shared_ptr<IWindow> window;
    // False while `OnOpen` runs: the window can be found by class, but is not yet in `AllWindows`.
    bool listed = false;
};

std::map<std::type_index, Instance>& Instances() {
    static std::map<std::type_index, Instance> instances;
    return instances;
}

const bool kFresh = FreshStart::Add([] { Instances().clear(); });

// Each layer has one canvas, so the canvases' sorting orders never have to break a tie.
std::pair<ECanvasLayer, int> DisplayOrder(const std::shared_ptr<IWindow>& window) {
    return {window->CanvasLayer(), window->WndObject()->SiblingIndex()};
}

}  // namespace

std::vector<std::shared_ptr<IWindow>> AllWindows() {
    std::vector<std::shared_ptr<IWindow>> windows;
    for (const auto& [type, instance] : Instances()) {
        if (instance.listed && instance.window->WndObject()) windows.push_back(instance.window);
    }
    std::ranges::stable_sort(windows, {}, DisplayOrder);
    return windows;
}

IWindow* ActiveWindow() {
    IWindow* active = nullptr;
    for (const auto& window : AllWindows()) {
        // The list runs from bottom to top, so the last match is the top-most.
        if (window->Visible() && window->CanBeActiveWindow()) active = window.get();
    }
    return active;
}

IWindow* GetWindow(std::string_view className) {
    for (const auto& [type, instance] : Instances()) {
        if (instance.window->WndObject() && instance.window->ClassName() == className) return instance.window.get();
    }
    return nullptr;
}

Signal<IWindow&, bool>& WindowToggled() {
    static Signal<IWindow&, bool> signal;
    return signal;
}

void Close(std::string_view className) {
    if (IWindow* window = GetWindow(className)) window->Close();
}

namespace {

// Each `Close` changes the open list, so this walks a copy.
void CloseAllBut(const std::function<bool(const IWindow&)>& keeps) {
    for (const auto& window : AllWindows()) {
        if (!keeps(*window)) window->Close();
    }
}

}  // namespace

void CloseAll() {
    CloseAllBut([](const IWindow&) { return false; });
}

void CloseAll(std::string_view exceptClass) {
    CloseAllBut([exceptClass](const IWindow& window) { return window.ClassName() == exceptClass; });
}

void CloseAll(const std::vector<IWindow*>& noCloseWnds) {
    CloseAllBut([&noCloseWnds](const IWindow& window) {
        // Compares runtime types, not addresses, so an unopened instance also protects the open
        // window of its class.
        return std::ranges::any_of(noCloseWnds,
                                   [&window](const IWindow* kept) { return kept && typeid(*kept) == typeid(window); });
    });
}

void Track(IWindow& window) { Instances()[typeid(window)] = {window.shared_from_this()}; }

void Add(IWindow& window) {
    // `at` throws if the window was not tracked first.
    Instances().at(typeid(window)).listed = true;
    WindowToggled()(window, true);
}

void Remove(IWindow& window) {
    const auto found = Instances().find(typeid(window));
    // The entry may belong to another instance of the class, which must stay.
    if (found == Instances().end() || found->second.window.get() != &window) return;

    const bool listed = found->second.listed;
    // Erased before the signal, so listeners no longer find the window; `listed` is copied first
    // because erasing invalidates `found`.
    Instances().erase(found);
    if (listed) WindowToggled()(window, false);
}

IWindow* FindInstance(const std::type_info& type) {
    const auto found = Instances().find(type);
    return found != Instances().end() && found->second.window->WndObject() ? found->second.window.get() : nullptr;
}

}  // namespace game::WindowManager
