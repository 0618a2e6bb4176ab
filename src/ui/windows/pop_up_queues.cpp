/*
 * Keeps a queue of waiting windows for each list type and opens them one at a time from the front.
 * Adding sorts the queue by priority and trims it; what the trim removes stays in the same queue's
 * second list until it is asked back. The queues share ownership of their windows, so a fresh
 * instance outlives its first frame while it waits.
 */
#include <algorithm>
#include <map>

#include "engine/core/fresh_start.hpp"
#include "ui/ui_const.hpp"
#include "ui/windows/window_manager.hpp"

namespace game::WindowManager {
namespace {

struct PopUp {
    std::shared_ptr<IWindow> window;
    std::function<void()> openEvent;
};

struct PopQueue {
    std::vector<PopUp> waiting;
    std::vector<PopUp> setAside;

    void SetAsideFrom(size_t first) {
        if (first >= waiting.size()) return;
        setAside.insert(setAside.end(), waiting.begin() + first, waiting.end());
        waiting.resize(first);
    }

    void Trim() {
        const auto cutOff = std::ranges::find_if(waiting, [](const PopUp& popUp) { return popUp.window->IsCutOff(); });
        // With a cut-off at index 1 of four, `first` is 2 and the last two leave. Without one the
        // search gives the end, so `first` exceeds the size and nothing moves.
        SetAsideFrom(cutOff - waiting.begin() + 1);
        SetAsideFrom(UIConst::MaxPopWndCount);
    }
};

std::map<PopListType, PopQueue>& Queues() {
    static std::map<PopListType, PopQueue> queues;
    return queues;
}

const bool kFresh = FreshStart::Add([] { Queues().clear(); });

}  // namespace

bool PopWindosContains(const IWindow& window, PopListType list) {
    return std::ranges::any_of(Queues()[list].waiting,
                               [&](const PopUp& popUp) { return popUp.window->PrefabName() == window.PrefabName(); });
}

void AddPopWnd(IWindow& window, PopListType list, std::function<void()> openEvent) {
    PopQueue& queue = Queues()[list];
    if (!PopWindosContains(window, list)) {
        queue.waiting.push_back({window.shared_from_this(), std::move(openEvent)});
        std::ranges::stable_sort(queue.waiting, {}, [](const PopUp& popUp) { return popUp.window->PopWndPriority(); });
    }
    queue.Trim();
}

IWindow* GetPopWnd(PopListType list) {
    auto& waiting = Queues()[list].waiting;
    if (waiting.empty()) return nullptr;

    // Copied and removed before opening, so code that runs during `Open` can change the queue.
    const PopUp next = waiting.front();
    waiting.erase(waiting.begin());

    // Another instance of the class may have opened while this one waited.
    IWindow* open = GetWindow(next.window->ClassName());
    IWindow& window = open ? *open : *next.window;
    window.Open();
    if (next.openEvent) next.openEvent();
    return &window;
}

void ReadyPopWndToNormal(PopListType list) {
    if (!Queues().contains(list)) return;

    PopQueue& queue = Queues()[list];
    queue.waiting.insert(queue.waiting.end(), queue.setAside.begin(), queue.setAside.end());
    // Cleared before the trim, which may set some of the returned windows aside again.
    for (auto& [type, other] : Queues()) other.setAside.clear();
    queue.Trim();
}

}  // namespace game::WindowManager
