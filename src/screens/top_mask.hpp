#pragma once

#include "ui/windows/window.hpp"

namespace game {

/// A window's part "TopMask": a shade that must reach beyond the safe area, and so lies behind the window, on its
/// layer's canvas, while the window is open.
class TopMask {
public:
    /// Along the top of the screen, or over all of it.
    void HangFromTop(const IWindow& window);
    void CoverScreen(const IWindow& window);

    /// For `OnClose`, so that it goes with the window.
    void PutBack(const IWindow& window);

    void FadeTo(float alpha);

private:
    void Lift(const IWindow& window);

    Handle<SceneObject> m_mask;
};

}  // namespace game
