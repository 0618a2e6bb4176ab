#include "engine/gui/canvas.hpp"
#include "engine/render/particle_system.hpp"
#include "framework/prelude.hpp"

namespace game {
namespace {

/// The sorting layers of the UI root's canvases.
enum class ESortingLayer { Default, SubWindow, Popup, MessageBox, Common, Guide };
ENUM_NAMES(ESortingLayer, Default, SubWindow, Popup, MessageBox, Common, Guide)

/// Sorts this object's canvas with the one around it, or just above that.
class CanvasAutoSet final : public Component {
public:
    void Fields(FieldList& fields) override { fields("NeedAdd", NeedAdd); }

private:
    void OnFirstFrame() override {
        Canvas* own = Object().Get<Canvas>();
        const Canvas* outer = own ? own->Outer() : nullptr;
        if (!outer) return;

        own->SetSortingLayer(outer->SortingLayer());
        own->SetSortingOrder(outer->SortingOrder() + (NeedAdd ? 1 : 0));
    }

    bool NeedAdd = false;
};

/// Gives this object's particles a fixed place among the canvases.
class ParticleSystemDepth final : public Component {
public:
    void Fields(FieldList& fields) override { fields("layer", layer)("sortingOrder", sortingOrder); }

private:
    void OnEnable() override { Object().Require<ParticleSystem>().sorting = {static_cast<int>(layer), sortingOrder}; }

    ESortingLayer layer = ESortingLayer::Default;
    int sortingOrder = 0;
};

/// Draws each T on and below this object just above the canvas that it is on.
template <class T>
class DepthAuto final : public Component {
    void OnFirstFrame() override {
        const Canvas* canvas = Object().template GetInParents<Canvas>();
        if (!canvas) return;

        for (T* renderer : Object().template GetAllInChildren<T>(Inactive::Include)) {
            renderer->sorting = {canvas->SortingLayer(), canvas->SortingOrder() + 1};
        }
    }
};

using ParticleSystemDepthAuto = DepthAuto<ParticleSystem>;
using ModelDepthAuto = DepthAuto<Renderer>;

}  // namespace

REGISTER_COMPONENT(CanvasAutoSet);
REGISTER_COMPONENT(ParticleSystemDepth);
REGISTER_COMPONENT(ParticleSystemDepthAuto);
REGISTER_COMPONENT(ModelDepthAuto);

}  // namespace game
