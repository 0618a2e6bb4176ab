#pragma once

#include <optional>
#include <vector>

#include "engine/gui/gui_rect.hpp"

namespace engine {

/// The outermost canvas covers the screen and has its graphics drawn and hit. One inside another only re-sorts what
/// is below it. Things are drawn by sorting layer, then sorting order, then hierarchy order.
class Canvas final : public GuiComponent {
public:
    /// Until they are set, a nested canvas has those of the canvas around it.
    int SortingLayer() const;
    int SortingOrder() const;
    void SetSortingLayer(int layer) { m_sortingLayer = layer; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    /// Scales an outermost canvas to be as wide (0) or as high (1) as the reference size. By default it is not scaled,
    /// and so is at least that size both ways.
    void SetMatch(float match);

    /// The nearest one above this object.
    Canvas* Outer() const;

    /// The outermost canvases that are enabled, oldest first.
    static std::vector<Canvas*> Roots();

    void FitToScreen();

    void Fields(FieldList& fields) override;

private:
    void OnAttach() override;
    void OnEnable() override { FitToScreen(); }

    std::optional<int> m_sortingLayer;
    std::optional<int> m_sortingOrder;
    std::optional<float> m_match;
};

}  // namespace engine
