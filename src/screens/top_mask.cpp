/*
 * Moves a window's shade out to an ancestor while the window is open, places it, and fades it. A
 * placing call must come first, since it finds the shade; `PutBack` and `FadeTo` do nothing before
 * that.
 */
#include "screens/top_mask.hpp"

#include "engine/gui/gui_tweens.hpp"
#include "engine/gui/image.hpp"

namespace game {
namespace {

constexpr float kPivotBelowTop = 137;
constexpr double kFadeSeconds = 0.5;

}  // namespace

void TopMask::HangFromTop(const IWindow& window) {
    Lift(window);
    GuiRect::Of(*m_mask).SetAnchoredY(-kPivotBelowTop);
}

void TopMask::CoverScreen(const IWindow& window) {
    Lift(window);
    GuiRect::Of(*m_mask).SetOffsets({}, {});
}

void TopMask::Lift(const IWindow& window) {
    m_mask = &window.Part("TopMask");
    m_mask->SetParent(window.WndObject()->Parent()->Parent());
    // The first sibling is drawn first, which keeps the shade behind the window.
    m_mask->SetAsFirstSibling();
}

void TopMask::PutBack(const IWindow& window) {
    if (m_mask && window.WndObject()) m_mask->SetParent(window.WndObject());
}

void TopMask::FadeTo(float alpha) {
    if (!m_mask) return;

    Image& image = m_mask->Require<Image>();
    // Stops a fade still under way, which would otherwise pull the alpha towards its own target.
    KillTweens(image);
    TweenAlpha(image, alpha, kFadeSeconds);
}

}  // namespace game
