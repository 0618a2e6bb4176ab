/*
 * Queues layouts that need to run and arranges them in passes during the frame's layout phase.
 * Invalidate puts an object's layouts in the queue, and Flush empties it, running Arrange on those
 * that still exist and are active. Arranging may invalidate further layouts, which then wait for
 * the next pass.
 */
#include "engine/gui/layout.hpp"

#include "engine/scene/frame.hpp"

namespace engine {
namespace {

/// One layout's result is another's input, so they take turns until nothing changes. Each level of nesting needs a
/// turn or two; only layouts that contradict each other use them all up.
constexpr int kMostPasses = 32;

// Holds a layout at most once, which m_pending ensures. The handles let Flush skip layouts
// destroyed while they waited.
std::vector<Handle<Layout>> pendingLayouts;

const bool kRegistered = Frame::AddSystem(Phase::Layout, Layout::Flush);

}  // namespace

REGISTER_COMPONENT(LayoutElement);

void Layout::Flush() {
    for (int pass = 0; pass < kMostPasses && !pendingLayouts.empty(); ++pass) {
        // Takes the whole list first, so Arrange can add to pendingLayouts without disturbing this
        // loop. What is left after the last pass stays queued for the next Flush.
        for (Layout* layout : std::exchange(pendingLayouts, {})) {
            if (!layout) continue;
            // Cleared before Arrange, so that a layout can be queued again while it runs.
            layout->m_pending = false;
            if (layout->ActiveAndEnabled()) layout->Arrange();
        }
    }
}

void Layout::Invalidate(SceneObject& object) {
    for (Component* component : object.Components()) {
        auto* layout = dynamic_cast<Layout*>(component);
        if (layout && !std::exchange(layout->m_pending, true)) pendingLayouts.push_back(layout);
    }
}

std::vector<GuiRect*> Layout::Items() const {
    std::vector<GuiRect*> items;
    for (const SceneObject* child : Object().Children()) {
        GuiRect* box = child->ActiveSelf() ? child->Get<GuiRect>() : nullptr;
        const LayoutElement* element = child->Get<LayoutElement>();
        if (box && !(element && element->Ignored())) items.push_back(box);
    }
    return items;
}

void LayoutElement::Fields(FieldList& fields) {
    fields("width", m_width)("height", m_height)("flexible", m_flexible)("ignored", m_ignored);
}

Vec2 LayoutElement::SizeOf(const GuiRect& item) {
    const LayoutElement* element = item.Object().Get<LayoutElement>();
    if (!element) return item.Size();
    // Each side falls back on its own: with only a width set, the height is still the item's.
    return {element->m_width.value_or(item.Width()), element->m_height.value_or(item.Height())};
}

void LayoutElement::SetPreferredSize(Vec2 size) {
    m_width = size.x;
    m_height = size.y;
    InvalidateParent();
}

void LayoutElement::SetIgnored(bool ignored) {
    m_ignored = ignored;
    InvalidateParent();
}

void LayoutElement::InvalidateParent() {
    if (Object().Parent()) Layout::Invalidate(*Object().Parent());
}

}  // namespace engine
