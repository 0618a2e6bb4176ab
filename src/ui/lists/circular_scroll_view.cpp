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
    if (spare.empty()) spare.emplace_back(&Clone(*original, &parent));
    SceneObject& object = *spare.back();
    spare.pop_back();
    object.SetActive(true);
    return object;
}

void UICircularScrollViewPlus::Pool::Return(Handle<SceneObject>& object) {
    if (!object) return;
    object->SetActive(false);
    spare.push_back(std::exchange(object, nullptr));
}

void UICircularScrollViewPlus::Fields(FieldList& fields) {
    fields("m_Direction", m_Direction)("m_Spacing", m_Spacing)("m_CellGameObject", m_CellGameObject);
    fields("m_PointingFirstArrow", m_PointingFirstArrow)("m_PointingEndArrow", m_PointingEndArrow);
    fields("m_SelectFlag", m_SelectFlag)("selectFlagOffset", selectFlagOffset)("m_IsClearList", m_IsClearList);
}

void UICircularScrollViewPlus::Init(CellCallback fill, CellCallback onClick) {
    m_fill = std::move(fill);
    m_onClick = std::move(onClick);
    if (!m_scrollRect) SetUp();
}

void UICircularScrollViewPlus::SetUp() {
    m_scrollRect = &Object().Require<ScrollRect>();
    m_scrollRect->SetHorizontal(ScrollAxis() == 0);
    m_scrollRect->SetVertical(ScrollAxis() == 1);
    m_scrollRect->ValueChanged.Connect(*this, [this](Vec2) { UpdateShown(); });
    FixAnchors(Content());

    if (m_CellGameObject.empty()) m_CellGameObject.emplace_back(&Content().Object().Child(0));
    for (const auto& original : m_CellGameObject) {
        original->SetActive(false);
        Pool& pool = poolsObj.emplace_back(Pool{original});
        Handle<SceneObject> sample = &pool.Take(Content().Object());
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
        box.SetAnchors({0, ScrollAxis()}, {ScrollAxis(), 1});
        box.SetSizeDelta(sizeDelta);
    }
    box.SetAnchoredPosition({});
}

void UICircularScrollViewPlus::ShowList(int num, std::vector<int> prefabIndexList) {
    prefabIndexList.resize(std::max(num, 0));
    if (prefabIndexList.size() != m_CellInfos.size()) Content().SetAnchoredPosition({});

    const size_t keptCount = m_IsClearList ? 0 : std::min(m_CellInfos.size(), prefabIndexList.size());
    for (size_t i = keptCount; i < m_CellInfos.size(); ++i)
        poolsObj[m_CellInfos[i].prefabIndex].Return(m_CellInfos[i].obj);
    m_CellInfos.resize(keptCount);

    UpdateList();
    LayOut(prefabIndexList, keptCount);
    UpdateShown();
}

void UICircularScrollViewPlus::LayOut(const std::vector<int>& prefabIndices, size_t keptCount) {
    const int axis = ScrollAxis();
    float lineStart = 0;
    float lineEnd = 0;
    for (size_t i = 0; i < prefabIndices.size(); ++i) {
        const Vec2 size = poolsObj.at(prefabIndices[i]).size;
        const int column = i % CellsPerLine();
        if (column == 0) lineStart = std::exchange(lineEnd, lineEnd + size[axis] + m_Spacing);
        if (i < keptCount) continue;

        const Vec2 position = Place(lineStart + ExtraBefore(i), column * (size[1 - axis] + m_Spacing));
        m_CellInfos.push_back({position, size, prefabIndices[i]});
    }
    Vec2 contentSize = Content().Size();
    contentSize[axis] = std::max(lineEnd + ExtraBefore(prefabIndices.size()), Box().Size()[axis]);
    Content().SetSize(contentSize);
}

Vec2 UICircularScrollViewPlus::Place(float along, float across) const {
    return ScrollAxis() == 1 ? Vec2{across, -along} : Vec2{along, -across};
}

bool UICircularScrollViewPlus::InView(Vec2 position, Vec2 size) const {
    const float start = Along(position + Content().AnchoredPosition());
    const float margin = ScrollAxis() == 0 ? kHorizontalMargin : 0;
    return start + size[ScrollAxis()] >= -margin && start <= Box().Size()[ScrollAxis()] + margin;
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
    SceneObject& object = poolsObj[cell.prefabIndex].Take(Content().Object());
    cell.obj = &object;
    object.SetName(std::to_string(index));
    FixAnchors(GuiRect::Of(object));
    GuiRect::Of(object).SetAnchoredPosition(cell.pos);

    EventTriggerListener::Get(object).onPointerClick = {*this, [this, &object, index](const PointerEvent&) {
                                                            SetSelectFlag(index);
                                                            m_onClick(object, index + 1);
                                                        }};
    m_fill(object, index + 1);
}

void UICircularScrollViewPlus::UpdateList() {
    for (int i = 0; i < std::ssize(m_CellInfos); ++i) UpdateCell(i);
}

void UICircularScrollViewPlus::UpdateCell(int index) {
    const CellInfo& cell = m_CellInfos.at(index);
    if (cell.obj && InView(cell.pos, cell.size)) m_fill(*cell.obj, index + 1);
}

void UICircularScrollViewPlus::SetSelectFlag(int index) {
    if (!m_SelectFlag || !m_CellInfos.at(index).obj) return;

    m_SelectFlag->Object().SetActive(true);
    m_SelectFlag->Object().SetParent(m_CellInfos[index].obj, Keep::Local);
    m_SelectFlag->SetAnchoredPosition(selectFlagOffset);
}

void UICircularScrollViewPlus::ForceSetContentPos(Vec2 position) {
    Content().SetAnchoredPosition(position);
    UpdateShown();
}

void UICircularScrollViewPlus::UpdateArrows() {
    const float travel = Content().Size()[ScrollAxis()] - Box().Size()[ScrollAxis()];
    const float scrolled = -Along(Content().AnchoredPosition());
    const bool scrolls = travel >= kLeastTravel;
    if (m_PointingFirstArrow) m_PointingFirstArrow->SetActive(scrolls && scrolled > travel * kNearEnd);
    if (m_PointingEndArrow) m_PointingEndArrow->SetActive(scrolls && scrolled < travel * (1 - kNearEnd));
}

}  // namespace game
