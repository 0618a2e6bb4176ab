/*
 * Looks before each frame whether an ad covers the game, and taps its button with posted pointer
 * events once a tap would reach it.
 */
#include "engine/device/input.hpp"
#include "engine/gui/hit_test.hpp"
#include "engine/scene/frame.hpp"
#include "playtest/driver.hpp"
#include "playtest/object_path.hpp"

namespace playtest {
namespace {

using namespace engine;

/// Sits through each full-screen ad, and closes it once it offers to go on.
class AdWatcher final : public Agent {
    void BeforeFrame(Driver& driver, double) override {
        if (!driver.watchesAds || !Frame::Covered()) return;
        SceneObject* button = FindByPath("Ad/Continue");
        // Remembering the tapped button keeps the following frames from tapping it again while it
        // is still shown.
        if (!IsShown(button) || !Gui::WouldReceiveTap(*button) || button == m_tapped) return;

        m_tapped = button;
        const Vec2 point = Gui::VisibleArea(*button)->Centre();
        // A finger that is already down, such as a pilot's, is lifted where it is, so that the tap
        // starts with a press of its own.
        if (Input::PointerHeld()) Input::PostPointerButton(Input::PointerPosition(), false);
        Input::PostPointerButton(point, true);
        Input::PostPointerButton(point, false);
    }

    Handle<SceneObject> m_tapped;
};

const bool kRegistered = RegisterAgent<AdWatcher>();

}  // namespace
}  // namespace playtest
