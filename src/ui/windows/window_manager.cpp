#include "ui/windows/window_manager.hpp"

#include <algorithm>
#include <map>
#include <typeindex>
#include <utility>

namespace game::WindowManager {
namespace {

struct Instance {
    std::shared_ptr<IWindow> window;
    bool listed = false;
};

std::map<std::type_index, Instance>& Instances() {
    static std::map<std::type_index, Instance> instances;
    return instances;
}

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

void CloseAll(const std::vector<std::string>& exceptClasses) {
    for (const auto& window : AllWindows()) {
        if (std::ranges::count(exceptClasses, window->ClassName()) == 0) window->Close();
    }
}

void Track(IWindow& window) { Instances()[typeid(window)] = {window.shared_from_this()}; }

void Add(IWindow& window) {
    Instances().at(typeid(window)).listed = true;
    WindowToggled()(window, true);
}

void Remove(IWindow& window) {
    const auto found = Instances().find(typeid(window));
    if (found == Instances().end() || found->second.window.get() != &window) return;

    const bool listed = found->second.listed;
    Instances().erase(found);
    if (listed) WindowToggled()(window, false);
}

IWindow* FindInstance(const std::type_info& type) {
    const auto found = Instances().find(type);
    return found != Instances().end() && found->second.window->WndObject() ? found->second.window.get() : nullptr;
}

}  // namespace game::WindowManager
