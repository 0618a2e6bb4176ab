#pragma once

#include "ui/lists/circular_scroll_view.hpp"

namespace game {

/// A run of cells, both ends included, with room around it and a background behind it.
struct ComGroup {
    int startMemberId = 0;
    int endMemberId = 0;
    float spacing = 0;

    /// The background, while it is in view.
    Handle<SceneObject> obj;
};

/// A recycling view whose cells can stand in groups.
class RandomGroupCircularScrollViewPlus : public UICircularScrollViewPlus {
public:
    using UICircularScrollViewPlus::Init;
    void Init(CellCallback fill, CellCallback onClick, std::vector<ComGroup> groups);

    const std::vector<ComGroup>& Groups() const { return comGroups; }

    /// The length along `dir` of the cells from `start` to `end`, both included, each with the spacing after it.
    float GetSizeNotFromZero(int start, int end, const std::vector<int>& prefabIndexList, e_Direction dir) const;

    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    float ExtraBefore(int index) const override;
    void UpdateShown() override;
    void UpdateBackground(ComGroup& group);

    std::vector<ComGroup> comGroups;
    Pool m_backgrounds;
};

/// The same for one template, anchored to the top left, with `m_Row` cells side by side.
class RandomGroupCircularScrollView final : public RandomGroupCircularScrollViewPlus {
public:
    using RandomGroupCircularScrollViewPlus::Init;

    /// With two sample groups.
    void Init(CellCallback fill, CellCallback onClick = {});

    /// All cells are made from the first template.
    void ShowList(int num) { RandomGroupCircularScrollViewPlus::ShowList(num); }

    void Fields(FieldList& fields) override;

private:
    int CellsPerLine() const override { return m_Row > 0 ? m_Row : 1; }

    int m_Row = 1;
};

}  // namespace game
