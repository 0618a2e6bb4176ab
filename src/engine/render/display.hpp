#pragma once

#include <string>

#include "engine/render/bitmap.hpp"

/// The window, or a hidden surface, with its GL context. Nothing else in the engine needs it to be open.
namespace engine::Display {

/// Opens a resizable portrait window. Throws, with one line for the player, if there is no display or no OpenGL ES 3.
void OpenWindow(const std::string& title);

/// If nothing is open, opens a hidden surface, which needs no display. Throws if it cannot.
void EnsureOpen();

/// Tells `Screen` the window's size, draws a frame and shows it. It waits for the monitor where the driver can.
void Present();

/// Draws a frame off screen, after `EnsureOpen`. It shows the whole of `Screen`, so ask for a size of that shape.
Bitmap Capture(int width = 540, int height = 960);

/// Like `Capture`, but only waits until the frame is finished: for timing it.
void DrawOffscreen(int width = 540, int height = 960);

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

FrameStats LastFrame();

/// For the end of the program: nothing can be drawn afterwards.
void Close();

/// Tells the player, in a dialog of the desktop's own, why the game cannot go on: one who started it from a menu sees
/// no terminal. Returns once the dialog is closed, or at once where there is no display.
void ShowFatalError(const std::string& title, const std::string& text);

/// Asks the player, in the same kind of dialog, whether to try something again that failed. False where the game shows
/// no window, or if the player chooses to give up.
bool AskToRetry(const std::string& title, const std::string& text);

}  // namespace engine::Display
