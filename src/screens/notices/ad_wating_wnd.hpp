#pragma once

#include "ui/windows/window.hpp"

namespace game {

/// The overlay under which the player waits for an ad. It takes the pointer, but the window beneath stays active.
class AdWatingWnd final : public Window<AdWatingWnd> {
public:
    /// After `seconds` it only counts as done: it stays until `SetClose`.
    static void Show(float seconds);
    static void ShowThenAutoClose(float seconds);
    static void SetClose();

    /// True once the time is over, and when the overlay is not there.
    static bool NeedClose();

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }
    bool CanBeActiveWindow() const override { return false; }

private:
    void AnimateLoading();
    Routine AutoClose(double seconds, bool closeDirectly);

    RoutineHandle m_LoadingCor;
    bool needClose = false;
};

}  // namespace game
