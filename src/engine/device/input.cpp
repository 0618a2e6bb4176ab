/*
 * Queues input as closures and replays it at the start of a step, so what the game reads stays put
 * for the whole step. The `Post` functions only append; `BeginStep` clears the edges and runs
 * events, which update both the edges and the lasting state, such as held keys. Text focus and
 * taking dropped files skip the queue and act at once.
 */
#include "engine/device/input.hpp"

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <utility>

#include "engine/core/fresh_start.hpp"
#include "engine/storage/settings.hpp"

namespace engine::Input {
namespace {

const Setting<bool> DeveloperKeys{"developer_keys", false};

/// What happened in this step alone.
struct Edges {
    Vec2 pointerDelta{};
    bool pressed = false;
    bool released = false;
    Vec2 wheel{};
    std::vector<Key> pressedKeys;
    std::vector<Key> typedKeys;
    std::string text;
};

std::deque<std::function<void()>> events;
/// Not an edge of one step: a file dropped while a cover stops the game waits until the game takes it.
std::vector<std::string> droppedFiles;
Edges edges;
Vec2 pointer{};
bool pointerHeld = false;
Pointer pointerKind = Pointer::Mouse;
std::set<Key> heldKeys;
bool textFocus = false;

// Pending events go too, or input from before the reset would reach the new start.
const bool kFresh = FreshStart::Add([] {
    events.clear();
    droppedFiles.clear();
    edges = {};
    pointer = {};
    pointerHeld = false;
    pointerKind = Pointer::Mouse;
    heldKeys.clear();
    textFocus = false;
});

// Guards only `KeyPressed` and `KeyHeld`; typed text and typed keys stay readable for the text
// field.
bool KeysReachGame() { return DeveloperKeys.Get() && !textFocus; }

void MovePointer(Vec2 position) {
    // Adds up, so several moves in one step give their whole distance.
    edges.pointerDelta += position - pointer;
    pointer = position;
}

}  // namespace

Pointer PointerKind() { return pointerKind; }
Vec2 PointerPosition() { return pointer; }
Vec2 PointerDelta() { return edges.pointerDelta; }
bool PointerHeld() { return pointerHeld; }
bool PointerPressed() { return edges.pressed; }
bool PointerReleased() { return edges.released; }
Vec2 Wheel() { return edges.wheel; }

bool KeyPressed(Key key) { return KeysReachGame() && std::ranges::count(edges.pressedKeys, key) > 0; }
bool KeyHeld(Key key) { return KeysReachGame() && heldKeys.contains(key); }

const std::string& TypedText() { return edges.text; }
const std::vector<Key>& TypedKeys() { return edges.typedKeys; }
// Empties the list as it hands it over, so each file is given out once.
std::vector<std::string> TakeDroppedFiles() { return std::exchange(droppedFiles, {}); }
void SetTextFocus(bool focused) { textFocus = focused; }
bool HasTextFocus() { return textFocus; }

void PostPointerMove(Vec2 position) {
    events.push_back([=] { MovePointer(position); });
}

void PostPointerButton(Vec2 position, bool down, Pointer kind) {
    events.push_back([=] {
        MovePointer(position);
        // A repeated press or release still moves the pointer but makes no edge, so it doesn't end
        // the step's intake either.
        if (down == pointerHeld) return;
        pointerHeld = down;
        if (down) pointerKind = kind;
        (down ? edges.pressed : edges.released) = true;
        // A finger comes down out of the air: it has not moved there.
        if (down) edges.pointerDelta = {};
    });
}

void PostWheel(Vec2 notches) {
    events.push_back([=] { edges.wheel += notches; });
}

void PostKey(Key key, bool down) {
    events.push_back([=] {
        // Leaves `pressedKeys` alone: a key tapped within one step reads as pressed there, though
        // no longer held.
        if (!down) return void(heldKeys.erase(key));
        edges.typedKeys.push_back(key);
        // Auto-repeat sends more downs without an up. Each counts as typed, but only the first,
        // which enters the set, counts as pressed.
        if (heldKeys.insert(key).second) edges.pressedKeys.push_back(key);
    });
}

void PostText(std::string utf8) {
    events.push_back([text = std::move(utf8)] { edges.text += text; });
}

void PostDroppedFile(std::string path) {
    events.push_back([path = std::move(path)] { droppedFiles.push_back(path); });
}

void BeginStep() {
    edges = {};
    // Stops right after a pointer edge and leaves the rest for later steps. Move, press, move,
    // release takes two: the first ends with the press, the second runs the other move and the
    // release. Keys and text queued behind an edge wait as well, which keeps the order.
    for (; !events.empty() && !edges.pressed && !edges.released; events.pop_front()) events.front()();
}

}  // namespace engine::Input
