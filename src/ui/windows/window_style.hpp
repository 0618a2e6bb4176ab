#pragma once

namespace game {

/// A window's flags: `WinStyle += WindowStyle::HideResources`. Only three of them have an effect.
struct WindowStyle {
    enum Flag {
        KeepOriginal = 1,
        /// Once active, the window has the resource bar's canvas just above its own.
        ShowResources = 2,
        Background = 4,
        Return = 8,
        MainMenu = 16,
        /// While the window is open the UI camera draws only the layer "GUI".
        CullingMask = 32,
        HideResources = 64,
        /// The window fills its canvas instead of the safe area. Set it in the constructor.
        InRootLayer = 128,
        BackgroundBlur = 256,
        HideProfile = 512,
        IgnoreBlur = 1024,
    };

    int option = 0;

    bool Contains(int flags) const { return (option & flags) != 0; }
    bool IsEmpty() const { return option == 0; }
    void Clear() { option = 0; }

    WindowStyle operator+(int flags) const { return {option | flags}; }
    WindowStyle operator-(int flags) const { return {option & ~flags}; }
    WindowStyle& operator+=(int flags) { return *this = *this + flags; }
    WindowStyle& operator-=(int flags) { return *this = *this - flags; }
};

}  // namespace game
