/*
 * Keeps a list of all canvases and refits the outermost ones when the screen's size changes,
 * checked once in each input phase. Sorting values that are not set are looked up outwards through
 * the enclosing canvases, down to 0 if none has them.
 */
#include "engine/gui/canvas.hpp"

#include "engine/core/fresh_start.hpp"
#include "engine/device/screen.hpp"
#include "engine/scene/frame.hpp"

namespace engine {
namespace {

std::vector<Handle<Canvas>> allCanvases;

Vec2 fittedTo{};
const bool kFresh = FreshStart::Keep(fittedTo);

void FollowScreenSize() {
    // The exchange stores the new size and yields the old one, so an unchanged screen costs only
    // the comparison.
    if (std::exchange(fittedTo, Screen::Size()) == Screen::Size()) return;
    for (Canvas* canvas : Canvas::Roots()) canvas->FitToScreen();
}

const bool kRegistered = Frame::AddSystem(Phase::Input, FollowScreenSize);

}  // namespace

REGISTER_COMPONENT(Canvas);

void Canvas::Fields(FieldList& fields) {
    fields("sortingLayer", m_sortingLayer)("sortingOrder", m_sortingOrder)("match", m_match);
}

void Canvas::OnAttach() {
    std::erase(allCanvases, nullptr);
    allCanvases.push_back(this);
    FitToScreen();
}

int Canvas::SortingLayer() const { return m_sortingLayer ? *m_sortingLayer : Outer() ? Outer()->SortingLayer() : 0; }

int Canvas::SortingOrder() const { return m_sortingOrder ? *m_sortingOrder : Outer() ? Outer()->SortingOrder() : 0; }

void Canvas::SetMatch(float match) {
    m_match = match;
    FitToScreen();
}

Canvas* Canvas::Outer() const { return Object().Parent() ? Object().Parent()->GetInParents<Canvas>() : nullptr; }

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : allCanvases) {
        if (canvas && canvas->ActiveAndEnabled() && !canvas->Outer()) roots.push_back(canvas);
    }
    return roots;
}

void Canvas::FitToScreen() {
    Box().Refresh();
    if (!m_match || Outer()) return;

    const Vec2 ratio = Screen::Size() / Screen::kReferenceSize;
    // A weighted geometric mean of the two ratios. On a 1080×2400 screen they are 1 and 1.25, so a
    // match of 1 gives a scale of 1.25 and a box of 864×1920, which still covers the screen once
    // scaled.
    const float scale = std::pow(ratio.x, 1 - *m_match) * std::pow(ratio.y, *m_match);
    Object().SetLocalScale(Vec3(scale));
    Box().SetSize(Screen::Size() / scale);
}

}  // namespace engine
