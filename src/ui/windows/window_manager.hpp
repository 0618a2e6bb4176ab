#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/signal.hpp"
#include "ui/windows/window.hpp"

namespace game {

enum class PopListType { songlistWnd, getDiamondWnd, settlementWnd };

/// The open windows, and the queues of those that wait to pop up.
namespace WindowManager {

/// In display order, from the bottom: by canvas layer, then by place among their siblings.
std::vector<std::shared_ptr<IWindow>> AllWindows();

/// The top-most shown window that can be active, or null.
IWindow* ActiveWindow();

/// The open window of that class, shown or hidden, or null.
IWindow* GetWindow(std::string_view className);

/// Raised when a window has opened (true) or closed (false).
Signal<IWindow&, bool>& WindowToggled();

void Close(std::string_view className);

void CloseAll();

/// Closes every window but the one of that class.
void CloseAll(std::string_view exceptClass);

/// Closes every window but those of the classes of these, which need not be open themselves.
void CloseAll(const std::vector<IWindow*>& noCloseWnds);

/// Closes every window but the T, and then tells that it is active, whether it already was or not.
template <class T>
void CloseAll() {
    T* kept = T::Find();
    if (!kept) return CloseAll();
    CloseAll(std::vector<IWindow*>{kept});
    kept->Active();
}

/// Queues a window, unless one of its template is waiting there. `openEvent` runs once it has opened.
/// Those that the queue has no room for, or that stand behind a cut-off window, are set aside.
void AddPopWnd(IWindow& window, PopListType list, std::function<void()> openEvent = {});

/// Opens the first window of the queue. Null if it is empty.
IWindow* GetPopWnd(PopListType list);

bool PopWindosContains(const IWindow& window, PopListType list);

/// Puts the windows set aside from this queue back in it, and forgets those set aside from the others.
void ReadyPopWndToNormal(PopListType list);

/// For `IWindow`. From `Track` on, a window is the instance of its class; from `Add`, which follows its `OnOpen`, it
/// is also among the open windows.
void Track(IWindow& window);
void Add(IWindow& window);
void Remove(IWindow& window);
IWindow* FindInstance(const std::type_info& type);

}  // namespace WindowManager
}  // namespace game
