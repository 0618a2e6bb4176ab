/*
 * Fits a child panel to the screen's safe area by writing its anchors as fractions of the screen
 * size, at creation and again on every update, so that a change of the screen is followed.
 */
#include "engine/device/device.hpp"
#include "engine/device/screen.hpp"
#include "engine/gui/gui_rect.hpp"
#include "framework/prelude.hpp"

namespace game {
namespace {

/// Keeps the child "SafeArea" clear of the screen's cut-out. It always reaches the bottom edge.
class SetCanvasBounds final : public Component {
    void OnCreate() override {
        if (SceneObject* child = Object().Find("SafeArea")) m_panel = &GuiRect::Of(*child);
        Fit();
    }

    void Update(float) override { Fit(); }

    void Fit() {
        const Rect safe = Screen::SafeArea();
        // A reported notch replaces the safe area's own top: with a height of 2000 and a notch of
        // 100, `top` is 1900 and the upper anchor 0.95.
        const float top = Device::NotchHeight() > 0 ? Screen::Height() - Device::NotchHeight() : safe.Max().y;
        const Vec2 min = Vec2{safe.x, 0} / Screen::Size();
        const Vec2 max = Vec2{safe.Max().x, top} / Screen::Size();
        if (!m_panel || (min == m_panel->AnchorMin() && max == m_panel->AnchorMax())) return;

        m_panel->SetAnchors(min, max);
        m_panel->SetOffsets({}, {});
    }

    Handle<GuiRect> m_panel;
};

}  // namespace

REGISTER_COMPONENT(SetCanvasBounds);

}  // namespace game
