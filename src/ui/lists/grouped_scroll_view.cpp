/*
 * Makes room around runs of cells and lays a pooled background behind each run in view. Init
 * stores the groups, and ExtraBefore tells the base view how far they push each cell along.
 * UpdateShown then fits the backgrounds to the cell positions, with obj in each group holding the
 * background it has.
 */
#include "ui/lists/grouped_scroll_view.hpp"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(RandomGroupCircularScrollViewPlus);
REGISTER_COMPONENT(RandomGroupCircularScrollView);

void RandomGroupCircularScrollViewPlus::Fields(FieldList& fields) {
    UICircularScrollViewPlus::Fields(fields);
    fields("groupTemplate", m_backgrounds.original);
}

void RandomGroupCircularScrollViewPlus::OnCreate() {
    if (m_backgrounds.original) m_backgrounds.original->SetActive(false);
}

void RandomGroupCircularScrollViewPlus::Init(CellCallback fill, CellCallback onClick, std::vector<ComGroup> groups) {
    // The old groups hold the handles to their backgrounds, so these go back to the pool before
    // the list is replaced.
    for (ComGroup& group : comGroups) m_backgrounds.Return(group.obj);
    comGroups = std::move(groups);
    Init(std::move(fill), std::move(onClick));
}

// A group adds its spacing before its first cell and again after its last. With {1, 3, 20} and {5,
// 9, 50}, cell 0 gets 0, cells 1 to 3 get 20, cell 4 gets 40, cell 5 gets 90 and cell 10 gets 140.
float RandomGroupCircularScrollViewPlus::ExtraBefore(int index) const {
    float extra = 0;
    for (const ComGroup& group : comGroups) {
        if (group.startMemberId <= index) extra += group.spacing;
        if (group.endMemberId < index) extra += group.spacing;
    }
    return extra;
}

float RandomGroupCircularScrollViewPlus::GetSizeNotFromZero(int start, int end, const std::vector<int>& prefabIndexList,
                                                            e_Direction dir) const {
    float length = 0;
    for (int i = std::max(start, 0); i <= end; ++i) {
        length += TemplateLength(TemplateOf(prefabIndexList, i), AxisOf(dir)) + Spacing();
    }
    return length;
}

void RandomGroupCircularScrollViewPlus::UpdateShown() {
    UICircularScrollViewPlus::UpdateShown();
    for (ComGroup& group : comGroups) UpdateBackground(group);
}

void RandomGroupCircularScrollViewPlus::UpdateBackground(ComGroup& group) {
    // A group may reach past the last cell, so its end is cut to the list.
    const int lastMember = std::min<int>(group.endMemberId, std::ssize(CellInfos()) - 1);
    if (group.startMemberId > lastMember) return m_backgrounds.Return(group.obj);

    const CellInfo& first = CellInfos().at(group.startMemberId);
    const CellInfo& last = CellInfos().at(lastMember);
    const Vec2 position = first.pos - Place(group.spacing);
    Vec2 size = first.size;
    // An offset of 220 between first and last, a last cell of 100 and a spacing of 20 at both ends
    // give 360.
    size[ScrollAxis()] = Along(last.pos - first.pos) + last.size[ScrollAxis()] + 2 * group.spacing;
    if (!InView(position, size)) return m_backgrounds.Return(group.obj);

    if (!group.obj) {
        group.obj = &m_backgrounds.Take(GetContentRectTransform().Object());
        group.obj->SetAsFirstSibling();
    }
    GuiRect& box = GuiRect::Of(*group.obj);
    box.SetAnchors({0, 1}, {0, 1});
    box.SetPivot({0, 1});
    box.SetSizeDelta(size);
    box.SetAnchoredPosition(position);
}

void RandomGroupCircularScrollView::Fields(FieldList& fields) {
    RandomGroupCircularScrollViewPlus::Fields(fields);
    fields("m_Row", m_Row);
}

void RandomGroupCircularScrollView::Init(CellCallback fill, CellCallback onClick) {
    Init(std::move(fill), std::move(onClick), {{1, 3, 20}, {5, 9, 50}});
}

}  // namespace game
