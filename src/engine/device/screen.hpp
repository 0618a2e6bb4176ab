#pragma once

#include "engine/core/math.hpp"

/// The screen as the game sees it: logical pixels with the origin at the bottom left.
namespace engine::Screen {

inline constexpr Vec2 kReferenceSize{1080, 1920};

/// The smallest size of the viewport's shape that holds `kReferenceSize`: 1080×2400 at 9:20, 1440×1920 at 3:4.
Vec2 Size();
inline float Width() { return Size().x; }
inline float Height() { return Size().y; }
inline Rect SafeArea() { return {0, 0, Width(), Height()}; }

/// The part of the window that shows the game, in the window's pixels. A window wider than 3:4 is letterboxed.
Rect Viewport();

/// From the window's pixels, whose origin is at the top left.
Vec2 FromWindow(Vec2 pixel);

/// For the host. The window is 540×960 until this is called.
void SetWindowSize(int width, int height);

/// Pixels to the inch of the display that shows the window; 96, a desktop's usual figure, where it does not say.
float Dpi();

/// For the host. A figure that is not above 0 is ignored.
void SetDpi(float dpi);

}  // namespace engine::Screen
