#pragma once

#include <string_view>
#include <vector>

#include "engine/core/callback.hpp"
#include "engine/gui/scroll_rect.hpp"
#include "framework/prelude.hpp"

namespace game {

enum class e_Direction { Horizontal, Vertical };
ENUM_NAMES(e_Direction, Horizontal, Vertical)

/// A recycling view for cells of several templates and sizes, in the `ScrollRect` of the same object.
/// Only the cells in view have an object; a callback fills each as it comes in.
class UICircularScrollViewPlus : public GuiComponent, public DragListener {
public:
    /// Gets the cell's object and its number, which counts from 1.
    using CellCallback = Callback<void(SceneObject&, int)>;
    using ButtonCallback = Callback<void(int, bool, SceneObject&)>;

    struct CellInfo {
        /// The top left corner, from that of the content.
        Vec2 pos{};
        Vec2 size{};
        int prefabIndex = 0;
        Handle<SceneObject> obj;
    };

    /// The first call sets the view up; later ones only replace the callbacks.
    void Init(CellCallback fill, CellCallback onClick = {});

    /// The button callback is kept for cells that report their buttons; none of this game's cells do.
    void Init(CellCallback fill, CellCallback onClick, ButtonCallback onButtonClick);
    void DisposeAll() { m_FuncCallBackFunc = m_FuncOnClickCallBack = {}; }

    /// Shows `num` cells, each made from the template that the list names for it, or else from the first.
    /// Cells that the last call showed keep their place, unless `m_IsClearList` is set.
    void ShowList(int num, std::vector<int> prefabIndexList = {});

    /// A count given as text shows nothing: the lists that call it give their counts as numbers.
    void ShowList(std::string_view /*numStr*/) {}

    /// How far along `dir` the cell `index` starts, for cells made from the templates that the list names.
    float GetSize(int index, const std::vector<int>& prefabIndexList, e_Direction dir) const;

    /// Takes the view's size anew, for a view that has been resized since `Init`.
    void UpdateSize();

    /// These fill cells in view again.
    void UpdateList();
    void UpdateCell(int index);

    /// Moves the selection marker onto a cell that is in view.
    void SetSelectFlag(int index);

    void StopScroll() { ForceSetContentPos({}); }
    void ForceSetContentPos(Vec2 position);

    const std::vector<CellInfo>& CellInfos() const { return m_CellInfos; }
    Vec2 GetPos(int index) const { return m_CellInfos.at(index).pos; }
    GuiRect& GetContentRectTransform() const { return *m_scrollRect->Content(); }
    Vec2 GetContentRectTransformPos() const { return GetContentRectTransform().AnchoredPosition(); }

    /// Hooks for views that page, expand or answer clicks themselves; this one does none of it.
    virtual void OnClickCell(SceneObject& /*cell*/) {}
    virtual void OnClickExpand(int /*index*/) {}
    virtual void SetToPageIndex(int /*index*/) {}

    void Fields(FieldList& fields) override;

    bool m_IsClearList = false;
    Callback<void(const PointerEvent&)> onBeginDragEvent, onDragEvent, onEndDragEvent;

protected:
    /// Copies of one object of the template, which itself stays hidden.
    struct Pool {
        Handle<SceneObject> original;
        Vec2 size{};
        std::vector<Handle<SceneObject>> spare;

        SceneObject& Take(SceneObject& parent);
        void Return(Handle<SceneObject>& object);
    };

    virtual int CellsPerLine() const { return 1; }

    /// Further room along the axis in front of a cell, counted from the start of the content.
    virtual float ExtraBefore(int /*index*/) const { return 0; }
    virtual void UpdateShown();

    int ScrollAxis() const { return AxisOf(m_Direction); }
    static int AxisOf(e_Direction dir) { return dir == e_Direction::Vertical ? 1 : 0; }
    float TemplateLength(int prefabIndex, int axis) const { return poolsObj.at(prefabIndex).size[axis]; }

    /// The first template stands for a cell that the list names none for.
    static int TemplateOf(const std::vector<int>& prefabIndices, int index) {
        return index < std::ssize(prefabIndices) ? prefabIndices[index] : 0;
    }
    float Spacing() const { return m_Spacing; }

    /// Distances along and across the axis as a position in the content, and back.
    Vec2 Place(float along, float across = 0) const;
    float Along(Vec2 position) const { return ScrollAxis() == 1 ? -position.y : position.x; }
    bool InView(Vec2 position, Vec2 size) const;

private:
    void OnBeginDrag(const PointerEvent& event) override { onBeginDragEvent(event); }
    void OnDrag(const PointerEvent& event) override { onDragEvent(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDragEvent(event); }

    void SetUp();
    void FixAnchors(GuiRect& box) const;
    void LayOut(const std::vector<int>& prefabIndices, size_t keptCount);

    /// Where the line of each cell starts along the axis, without the room of groups; one entry more for the end.
    std::vector<float> LineStarts(const std::vector<int>& prefabIndices, int count, int axis) const;
    void ShowCell(int index);
    void UpdateArrows();

    e_Direction m_Direction = e_Direction::Horizontal;
    float m_Spacing = 0;
    std::vector<Handle<SceneObject>> m_CellGameObject;
    Handle<SceneObject> m_PointingFirstArrow;
    Handle<SceneObject> m_PointingEndArrow;
    Handle<GuiRect> m_SelectFlag;
    Vec2 selectFlagOffset{};

    Handle<ScrollRect> m_scrollRect;
    /// The view's size, as it was at `Init` or the last `UpdateSize`.
    Vec2 m_PlaneSize{};
    CellCallback m_FuncCallBackFunc;
    CellCallback m_FuncOnClickCallBack;
    ButtonCallback m_FuncOnButtonClickCallBack;
    /// The count of the last `ShowList`, or -1 before the first.
    int m_MaxCount = -1;
    std::vector<Pool> poolsObj;
    std::vector<CellInfo> m_CellInfos;
};

}  // namespace game
