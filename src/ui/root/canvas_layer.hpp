#pragma once

namespace game {

/// The UI root's canvases, lowest first. The resource bar is on `Common`.
enum class ECanvasLayer { Main, SubWindow, Popup, MessageBox, Common, Guide };

inline constexpr int kCanvasLayerCount = 6;

}  // namespace game
