/*
 * Shows a long list with few objects, by lending cells an object from their template's pool while
 * they are in view. Init has to come first, as SetUp finds the scroll rect and measures the
 * templates. ShowList then computes the cells' positions, and UpdateShown, which runs again
 * whenever the scroll position changes, returns and takes objects and has new ones filled. Indices
 * count from 0 in here and go to the callbacks plus 1. Place and Along convert between distances
 * and positions, so one layout serves both directions.
 */
#include "ui/lists/circular_scroll_view.hpp"

#include <algorithm>

#include "engine/scene/template.hpp"
#include "ui/items/event_trigger_listener.hpp"

namespace game {
namespace {

constexpr Vec2 kTopLeft{0, 1};
constexpr float kHorizontalMargin = 2;

/// Content that is longer than the view by less than this has no arrows.
constexpr float kLeastTravel = 10;

/// Within this share of the travel from an end, the arrow towards it is hidden.
constexpr float kNearEnd = 0.1f;

}  // namespace

REGISTER_COMPONENT(UICircularScrollViewPlus);

SceneObject& UICircularScrollViewPlus::Pool::Take(SceneObject& parent) {
    // Clones only when no spare is left, so the number of objects follows the most cells shown at
    // once, not the length of the list.
    if (spare.empty()) spare.emplace_back(&Clone(*original, &parent));
    SceneObject& object = *spare.back();
    spare.pop_back();
    object.SetActive(true);
    return object;
}

void UICircularScrollViewPlus::Pool::Return(Handle<SceneObject>& object) {
    if (!object) return;
    object->SetActive(false);
    // The exchange empties the caller's handle, which is how a cell is known to have no object.
    // Returning an empty handle does nothing.
    spare.push_back(std::exchange(object, nullptr));
}

void UICircularScrollViewPlus::Fields(FieldList& fields) {
    fields("m_Direction", m_Direction)("m_Spacing", m_Spacing)("m_CellGameObject", m_CellGameObject);
    fields("m_PointingFirstArrow", m_PointingFirstArrow)("m_PointingEndArrow", m_PointingEndArrow);
    fields("m_SelectFlag", m_SelectFlag)("selectFlagOffset", selectFlagOffset)("m_IsClearList", m_IsClearList);
}

void UICircularScrollViewPlus::Init(CellCallback fill, CellCallback onClick) {
    m_FuncCallBackFunc = std::move(fill);
    m_FuncOnClickCallBack = std::move(onClick);
    // The scroll rect doubles as the mark that the set-up is done; a second run would add the
    // pools and the scroll callback again.
    if (!m_scrollRect) SetUp();
}

void UICircularScrollViewPlus::Init(CellCallback fill, CellCallback onClick, ButtonCallback onButtonClick) {
    m_FuncOnButtonClickCallBack = std::move(onButtonClick);
    Init(std::move(fill), std::move(onClick));
}

void UICircularScrollViewPlus::UpdateSize() { m_PlaneSize = Box().Size(); }

void UICircularScrollViewPlus::SetUp() {
    m_scrollRect = &Object().Require<ScrollRect>();
    // The axis is 0 for horizontal and 1 for vertical, and also serves as the index into a Vec2.
    m_scrollRect->SetHorizontal(ScrollAxis() == 0);
    m_scrollRect->SetVertical(ScrollAxis() == 1);
    m_scrollRect->ValueChanged.Connect(*this, [this](Vec2) { UpdateShown(); });
    UpdateSize();
    FixAnchors(GetContentRectTransform());

    // Without configured templates, the first child of the content is the only one.
    if (m_CellGameObject.empty()) m_CellGameObject.emplace_back(&GetContentRectTransform().Object().Child(0));
    for (const auto& original : m_CellGameObject) {
        original->SetActive(false);
        Pool& pool = poolsObj.emplace_back(Pool{original});
        // An active copy with fixed anchors is measured in place of the hidden original. It then
        // becomes the pool's first spare, so the first cell shown reuses it.
        Handle<SceneObject> sample = &pool.Take(GetContentRectTransform().Object());
        FixAnchors(GuiRect::Of(*sample));
        pool.size = GuiRect::Of(*sample).Size();
        pool.Return(sample);
    }
    UpdateArrows();
}

// What is anchored to the top left keeps its size; anything else spans the view across its axis.
void UICircularScrollViewPlus::FixAnchors(GuiRect& box) const {
    box.SetPivot(kTopLeft);
    if (box.AnchorMin() != kTopLeft || box.AnchorMax() != kTopLeft) {
        Vec2 sizeDelta{};
        sizeDelta[ScrollAxis()] = box.Size()[ScrollAxis()];
        // A vertical list gives (0, 1) to (1, 1), the full width at the top; a horizontal one
        // gives (0, 0) to (0, 1), the full height at the left. The zero size delta across the axis
        // makes the box span the view.
        box.SetAnchors({0, ScrollAxis()}, {ScrollAxis(), 1});
        box.SetSizeDelta(sizeDelta);
    }
    box.SetAnchoredPosition({});
}

void UICircularScrollViewPlus::ShowList(int num, std::vector<int> prefabIndexList) {
    // Cells that the list does not name get template 0, surplus entries are cut off, and a
    // negative count gives an empty list.
    prefabIndexList.resize(std::max(num, 0));
    // Only a changed count scrolls back to the start, so refreshing a list of the same length
    // keeps the player's place.
    if (num != std::exchange(m_MaxCount, num)) GetContentRectTransform().SetAnchoredPosition({});

    // Kept cells retain their position, size and template: going from 10 to 12 cells lays out just
    // the last two.
    const size_t keptCount = m_IsClearList ? 0 : std::min(m_CellInfos.size(), prefabIndexList.size());
    for (size_t i = keptCount; i < m_CellInfos.size(); ++i)
        poolsObj[m_CellInfos[i].prefabIndex].Return(m_CellInfos[i].obj);
    m_CellInfos.resize(keptCount);

    // Runs while the list holds the kept cells only. New ones are filled by ShowCell, so doing
    // this after LayOut and UpdateShown would fill them twice.
    UpdateList();
    LayOut(prefabIndexList, keptCount);
    UpdateShown();
}

void UICircularScrollViewPlus::LayOut(const std::vector<int>& prefabIndices, size_t keptCount) {
    const int axis = ScrollAxis();
    const int count = std::ssize(prefabIndices);
    const std::vector<float> lineStarts = LineStarts(prefabIndices, count, axis);
    for (int i = static_cast<int>(keptCount); i < count; ++i) {
        const Vec2 size = poolsObj.at(prefabIndices[i]).size;
        const int column = i % CellsPerLine();
        const Vec2 position = Place(lineStarts[i] + ExtraBefore(i), column * (size[1 - axis] + m_Spacing));
        m_CellInfos.push_back({position, size, prefabIndices[i]});
    }
    Vec2 contentSize = GetContentRectTransform().Size();
    // The content is never shorter than the view along the axis.
    contentSize[axis] = std::max(lineStarts.back() + ExtraBefore(count), m_PlaneSize[axis]);
    GetContentRectTransform().SetSize(contentSize);
}

std::vector<float> UICircularScrollViewPlus::LineStarts(const std::vector<int>& prefabIndices, int count,
                                                        int axis) const {
    std::vector<float> starts(std::max(count, 0) + 1);
    float lineStart = 0;
    float lineEnd = 0;
    for (int i = 0; i < count; ++i) {
        const float length = TemplateLength(TemplateOf(prefabIndices, i), axis);
        // A line starts where the last one ended, and its first cell sets its length. With two
        // cells to a line, lengths of 100 and a spacing of 10, three cells start at 0, 0 and 110,
        // and the end entry is 220.
        if (i % CellsPerLine() == 0) lineStart = std::exchange(lineEnd, lineEnd + length + m_Spacing);
        starts[i] = lineStart;
    }
    starts.back() = lineEnd;
    return starts;
}

float UICircularScrollViewPlus::GetSize(int index, const std::vector<int>& prefabIndexList, e_Direction dir) const {
    return LineStarts(prefabIndexList, std::max(index, 0), AxisOf(dir)).back() + ExtraBefore(index);
}

Vec2 UICircularScrollViewPlus::Place(float along, float across) const {
    return ScrollAxis() == 1 ? Vec2{across, -along} : Vec2{along, -across};
}

bool UICircularScrollViewPlus::InView(Vec2 position, Vec2 size) const {
    // In a vertical list a cell at y -300 with the content moved up by 250 gives -50, which Along
    // turns into a start of 50.
    const float start = Along(position + GetContentRectTransform().AnchoredPosition());
    const float margin = ScrollAxis() == 0 ? kHorizontalMargin : 0;
    // Touching an edge counts as in view: without a margin, a cell 100 long is still shown at a
    // start of -100.
    return start + size[ScrollAxis()] >= -margin && start <= m_PlaneSize[ScrollAxis()] + margin;
}

void UICircularScrollViewPlus::UpdateShown() {
    // Those that leave go first, so that those that come can reuse their objects.
    for (CellInfo& cell : m_CellInfos) {
        if (cell.obj && !InView(cell.pos, cell.size)) poolsObj[cell.prefabIndex].Return(cell.obj);
    }
    for (int i = 0; i < std::ssize(m_CellInfos); ++i) {
        if (!m_CellInfos[i].obj && InView(m_CellInfos[i].pos, m_CellInfos[i].size)) ShowCell(i);
    }
    UpdateArrows();
}

void UICircularScrollViewPlus::ShowCell(int index) {
    CellInfo& cell = m_CellInfos[index];
    SceneObject& object = poolsObj[cell.prefabIndex].Take(GetContentRectTransform().Object());
    cell.obj = &object;
    object.SetName(std::to_string(index));
    FixAnchors(GuiRect::Of(object));
    GuiRect::Of(object).SetAnchoredPosition(cell.pos);

    // Replaces the callback that the object had for its previous cell, so a click reports the cell
    // it shows now.
    EventTriggerListener::Get(object).onPointerClick = {*this, [this, &object, index](const PointerEvent&) {
                                                            SetSelectFlag(index);
                                                            m_FuncOnClickCallBack(object, index + 1);
                                                        }};
    m_FuncCallBackFunc(object, index + 1);
}

void UICircularScrollViewPlus::UpdateList() {
    for (int i = 0; i < std::ssize(m_CellInfos); ++i) UpdateCell(i);
}

void UICircularScrollViewPlus::UpdateCell(int index) {
    const CellInfo& cell = m_CellInfos.at(index);
    // Does nothing for a cell without an object, which is filled when it scrolls in; an index
    // outside the list throws.
    if (cell.obj && InView(cell.pos, cell.size)) m_FuncCallBackFunc(*cell.obj, index + 1);
}

void UICircularScrollViewPlus::SetSelectFlag(int index) {
    if (!m_SelectFlag || !m_CellInfos.at(index).obj) return;

    m_SelectFlag->Object().SetActive(true);
    // As a child of the cell's object the marker scrolls along with it, and the offset counts from
    // there.
    m_SelectFlag->Object().SetParent(m_CellInfos[index].obj, Keep::Local);
    m_SelectFlag->SetAnchoredPosition(selectFlagOffset);
}

void UICircularScrollViewPlus::ForceSetContentPos(Vec2 position) {
    GetContentRectTransform().SetAnchoredPosition(position);
    UpdateShown();
}

void UICircularScrollViewPlus::UpdateArrows() {
    const int axis = ScrollAxis();
    const bool scrolls = GetContentRectTransform().Size()[axis] - m_PlaneSize[axis] >= kLeastTravel;

    // 1 at the first cell and 0 at the last. The scroll rect's own position is so for a vertical list only; a
    // horizontal one reads 0 at its first cell, and taken as it is, it would point back at the first cell while
    // showing it and hide the way on. So a horizontal list is read the other way round.
    const float normalised = m_scrollRect->NormalizedPosition()[axis];
    const float towardsEnd = axis == 1 ? normalised : 1 - normalised;
    const bool nearStart = towardsEnd >= 1 - kNearEnd;
    // Both arrows are optional. At 0.95 only the end arrow shows, at 0.5 both do, and at 0.05 only
    // the first one does.
    if (m_PointingFirstArrow) m_PointingFirstArrow->SetActive(scrolls && !nearStart);
    if (m_PointingEndArrow) m_PointingEndArrow->SetActive(scrolls && (nearStart || towardsEnd > kNearEnd));
}

}  // namespace game
