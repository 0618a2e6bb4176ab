#pragma once

#include <string>
#include <vector>

#include "engine/core/math.hpp"

/// The pointer and the keyboard as they stand in this logic step. A mouse and a finger are one pointer; positions are
/// logical pixels. A press and its release never share a step.
namespace engine::Input {

/// Keys that type a character go by that character in lower case: `Key{'f'}`.
enum class Key : int {
    Backspace = 8,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left = 256,
    Right,
    Up,
    Down,
    Home,
    End
};

/// What moves the pointer. Readers of a drag treat the two differently.
enum class Pointer { Mouse, Finger };

/// That of the last press; a mouse until a finger comes down.
Pointer PointerKind();

Vec2 PointerPosition();

/// How far the pointer has moved since the last step.
Vec2 PointerDelta();

bool PointerHeld();

/// True in the one step in which it happened.
bool PointerPressed();
bool PointerReleased();

/// A lifted finger still counts in the step that releases it.
inline int TouchCount() { return PointerHeld() || PointerReleased() ? 1 : 0; }

/// Notches turned in this step; up is positive.
Vec2 Wheel();

/// For game code. A phone has no keyboard, so these are false without the setting `developer_keys`, and also while a
/// text field has the focus.
bool KeyPressed(Key key);
bool KeyHeld(Key key);

/// For the focused text field: what was typed in this step, and the keys that went down or repeated.
const std::string& TypedText();
const std::vector<Key>& TypedKeys();
void SetTextFocus(bool focused);
bool HasTextFocus();

/// The paths of the files dropped on the window since this was last asked, in order.
std::vector<std::string> TakeDroppedFiles();

/// For the host and for tests. Events take effect in the following steps, in order.
void PostPointerMove(Vec2 position);
void PostPointerButton(Vec2 position, bool down, Pointer kind = Pointer::Mouse);
void PostWheel(Vec2 notches);
void PostKey(Key key, bool down);
void PostText(std::string utf8);
void PostDroppedFile(std::string path);

/// For the frame loop: takes this step's events.
void BeginStep();

}  // namespace engine::Input
