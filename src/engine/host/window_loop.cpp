/*
 * Drives the game from SDL's events and the sound device's clock. Each pass hands all waiting
 * events to Input and Frame, measures and runs a frame, presents it and sleeps until the next is
 * due. Events go first so that the frame can act on them at once. While minimised, the loop runs
 * no frames and only polls for events, and SetMinimised keeps the pause notice and the clock in
 * step with that.
 */
#include "engine/host/window_loop.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "engine/audio/frame_clock.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/time.hpp"
#include "engine/device/input.hpp"
#include "engine/device/screen.hpp"
#include "engine/host/run_frame.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/frame.hpp"

namespace engine {
namespace {

using Input::Key;
using SteadyClock = std::chrono::steady_clock;

/// Waiting in slices lets a signal end a minimised game.
constexpr std::chrono::milliseconds kBackgroundPoll{100};

/// What a target frame rate of 0 or less comes to.
constexpr int kUncappedFrameRate = 1000;

std::optional<Key> ToKey(SDL_Keycode code) {
    // SDL numbers the named keys beyond the ASCII range, so they are mapped one by one. Codes from
    // 1 to 127 pass through unchanged, as 97 for the A key. The keypad's Enter counts as Return,
    // and other keys give nothing.
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_KP_ENTER: return Key::Return;
        default: return code > 0 && code <= SDLK_DELETE ? std::optional(Key{code}) : std::nullopt;
    }
}

Vec2 ToScreen(Uint32 windowId, int x, int y) {
    // On a dense display the window has more pixels than the units that the mouse moves in.
    int width = 1, pixelWidth = 1;
    // If the window is gone, both widths stay 1 and the position is not scaled.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        SDL_GetWindowSize(window, &width, nullptr);
        SDL_GL_GetDrawableSize(window, &pixelWidth, nullptr);
    }
    // A window 800 units wide with 1600 pixels gives a factor of 2, so the mouse at (100, 50)
    // becomes (200, 100). The max keeps a width of 0 from being divided by.
    return Screen::FromWindow(Vec2(x, y) * (static_cast<float>(pixelWidth) / std::max(width, 1)));
}

class WindowLoop {
public:
    void Run() {
        while (!Frame::QuitRequested()) {
            for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
            if (m_minimised) {
                std::this_thread::sleep_for(kBackgroundPoll);
                continue;
            }
            const double frame = m_clock.Tick();
            // While the lead is unknown, it counts as 0.
            Mixer::SetHeardLead(m_clock.Lead().value_or(0));
            RunFrame(frame);
            // Asked after the frame, which may itself have covered or uncovered the game.
            m_clock.SetSuspended(Frame::Covered());
            FollowTextFocus();
            Display::Present();
            WaitForNextFrame();
        }
    }

private:
    // SDL reports touches as mouse events too, and marks them as such.
    void Dispatch(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Frame::RequestQuit();
            case SDL_WINDOWEVENT: return Dispatch(event.window);
            case SDL_TEXTINPUT: return Input::PostText(event.text.text);
            case SDL_MOUSEWHEEL: return Input::PostWheel({event.wheel.preciseX, event.wheel.preciseY});
            case SDL_MOUSEMOTION:
                return Input::PostPointerMove(ToScreen(event.motion.windowID, event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // A finger arrives as the left button too, so this test lets touches through.
                if (event.button.button != SDL_BUTTON_LEFT) return;
                return Input::PostPointerButton(
                    ToScreen(event.button.windowID, event.button.x, event.button.y), event.button.state == SDL_PRESSED,
                    event.button.which == SDL_TOUCH_MOUSEID ? Input::Pointer::Finger : Input::Pointer::Mouse);
            case SDL_DROPFILE: return PostDroppedFile(event.drop);
            // Dropped text is of no use to the game, but SDL hands it over to be freed all the same.
            case SDL_DROPTEXT: return SDL_free(event.drop.file);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (const auto key = ToKey(event.key.keysym.sym)) Input::PostKey(*key, event.key.state == SDL_PRESSED);
        }
    }

    static void PostDroppedFile(const SDL_DropEvent& drop) {
        if (!drop.file) return;
        // The string must be posted before it is freed, and SDL leaves the freeing to the
        // receiver.
        Input::PostDroppedFile(drop.file);
        SDL_free(drop.file);
    }

    void Dispatch(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return SetMinimised(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED: return Frame::NotifyFocus(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return Frame::NotifyFocus(false);
        }
    }

    void SetMinimised(bool minimised) {
        // SDL can send several events for one change, such as shown and then restored. Only a real
        // change goes on, so each pause is matched by one resume.
        if (std::exchange(m_minimised, minimised) == minimised) return;
        Frame::NotifyPause(minimised);
        // The time spent away belongs to no frame, not even to one of an ad.
        if (!minimised) m_clock.Tick();
        // Either reason is enough: a game that comes back from being minimised while still covered
        // keeps its clock suspended.
        m_clock.SetSuspended(minimised || Frame::Covered());
    }

    static void FollowTextFocus() {
        // SDL is called only when its state differs from the game's, not in every frame.
        if (Input::HasTextFocus() == static_cast<bool>(SDL_IsTextInputActive())) return;
        Input::HasTextFocus() ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    void WaitForNextFrame() {
        // Counted in whole nanoseconds: a rate of 60 gives 16,666,666.
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) /
                            (Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kUncappedFrameRate);
        // Counts from the last due time, so a sleep that runs over does not delay all later
        // frames. With a period of 16 ms and a last due time of 100, a frame done at 110 waits
        // until 116. One done at 130 goes on at once, and the lost time is not made up by a burst.
        m_nextFrame = std::max(m_nextFrame + period, SteadyClock::now());
        std::this_thread::sleep_until(m_nextFrame);
    }

    // Opens the sound output when the loop object is made, before the first frame.
    FrameClock m_clock{OpenAudioOutput()};
    SteadyClock::time_point m_nextFrame = SteadyClock::now();
    bool m_minimised = false;
};

}  // namespace

void RunWindowLoop() { WindowLoop().Run(); }

}  // namespace engine
