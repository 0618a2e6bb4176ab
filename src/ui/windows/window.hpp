#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "ui/root/canvas_layer.hpp"
#include "ui/view.hpp"
#include "ui/windows/window_style.hpp"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace game {

class UIItem;

/// A window, whatever its class; classes derive from `Window<T>`. See docs/screens.md.
/// Listeners, tweens, delays and handles that name it as their owner end when it closes.
class IWindow : public Owner, public View, public std::enable_shared_from_this<IWindow> {
public:
    virtual ~IWindow() = default;

    /// Builds the window from its template and runs `OnOpen`. One that is open is shown and brought to the front.
    void Open();

    /// A closed instance stays valid until the end of the frame, and closing it again does nothing.
    void Close();

    void Show();
    void Hide();

    void FadeShow();

    /// Closing the window meanwhile cancels the fade and what was to follow it.
    virtual void FadeClose(bool needClose = true, std::function<void()> fadeOverFunc = {});

    /// Shows the windows of `PrevWindow`, and closes this one.
    void GotoPrevWindow();

    /// For the window manager: the window has become, or has ceased to be, the active one.
    void Active();
    void Deactive();

    void SetAsLastSibling();

    /// Plays a clip of the animator on the window's object; without a name, its default one.
    void PlayCustomAnim(std::string_view animName = {});
    void OnClickedTimeOutQuit();

    /// Runs a routine that ends when the window is hidden or closed. One that must go on runs on the `UIRoot`.
    RoutineHandle Start(Routine routine);

    /// Calls `step` with the frame time in every frame in which the window is shown. It replaces the last one.
    void EveryFrame(std::function<void(float dt)> step);

    /// Null unless the window is open.
    SceneObject* WndObject() const { return m_object; }
    bool Visible() const { return m_object && m_object->ActiveSelf(); }

    /// The group on the window's object, which is added when first asked for.
    CanvasGroup& Group() const;
    Canvas& OwnCanvas() const;

    /// True until a window of this class has been the active one, on this install.
    bool IsFirstShow() const;

    std::string ClassName() const;

    /// The template, in "UI/Window/".
    virtual std::string PrefabName() const { return ClassName(); }
    virtual ECanvasLayer CanvasLayer() const { return ECanvasLayer::SubWindow; }
    virtual bool CanBeActiveWindow() const { return true; }

    /// In a pop-up queue the lowest priority goes first, and nothing waits behind a cut-off window.
    virtual int PopWndPriority() const { return 100; }
    virtual bool IsCutOff() const { return false; }

    /// Loads a window's template ahead of its first opening.
    static void PreLoad(std::string_view prefabName);

    WindowStyle WinStyle;
    std::vector<std::shared_ptr<IWindow>> PrevWindow;

    /// Items that close with the window.
    std::vector<Handle<UIItem>> itemList;

protected:
    // The base versions are empty, so an override need not call them.
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnActive() {}
    virtual void OnDeactive() {}
    virtual void BeforeDeactive() {}

    /// For `OnClose`: the window stays as it is.
    void CancelClose() { m_closed = false; }

    static IWindow* FindOpen(const std::type_info& type);

    /// Keeps an instance alive until the end of the frame.
    static IWindow& Adopt(std::shared_ptr<IWindow> instance);

private:
    SceneObject* ViewObject() const override { return m_object; }
    const Owner& ViewOwner() const override { return *this; }

    void Build();
    void Dismantle();
    std::string FirstShowKey() const;

    Handle<SceneObject> m_object;
    Owner m_fade;
    std::optional<uint32_t> m_savedCullingMask;
    bool m_closed = false;
};

/// The base of the window class T, of which at most one is open.
template <class T>
class Window : public IWindow {
public:
    /// The open window, shown or hidden, or null.
    static T* Find() { return static_cast<T*>(FindOpen(typeid(T))); }
    static bool Exist() { return Find() != nullptr; }

    /// The open window. If there is none, each call makes a fresh instance, which lasts for this frame unless it is
    /// opened or queued.
    static T& Instance() {
        T* open = Find();
        return open ? *open : static_cast<T&>(Adopt(std::make_shared<T>()));
    }

    static void CloseIfOpen() {
        if (T* open = Find()) open->Close();
    }
};

namespace UIGlobalFunc {

/// Shows the window if it is open, else opens it; then calls `onOpen`.
void OpenWnd(IWindow& window, const std::function<void()>& onOpen);

template <class T>
void OpenWnd(const std::function<void()>& onOpen = {}) {
    OpenWnd(T::Instance(), onOpen);
}

}  // namespace UIGlobalFunc

namespace GlobalFunc {

/// Like `UIGlobalFunc::OpenWnd`, but first turns the fog on for the windows of a run and off for any other.
void OpenWnd(IWindow& window, const std::function<void()>& onOpen);

template <class T>
void OpenWnd(const std::function<void()>& onOpen = {}) {
    OpenWnd(T::Instance(), onOpen);
}

}  // namespace GlobalFunc
}  // namespace game
