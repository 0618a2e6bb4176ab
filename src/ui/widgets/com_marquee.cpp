#include "engine/gui/graphic.hpp"
#include "engine/gui/size_fitter.hpp"
#include "engine/host/run_frame.hpp"
#include "framework/prelude.hpp"

namespace game {
namespace {

/// Swings a graphic to and fro when it is wider than this object.
class ComMarquee final : public GuiComponent {
public:
    void Fields(FieldList& fields) override {
        fields("graphic", graphic)("padding", padding)("speed", speed)("NeedResetGraphic", NeedResetGraphic);
        fields("likeStateItem", likeStateItem)("likeStateItemParent", likeStateItemParent);
    }

private:
    void OnFirstFrame() override {
        graphic->GeometryChanged.Connect(*this, [this] { m_stale = true; });
    }

    void Update(float) override {
        if (m_stale) Measure();
        if (m_overhang < 0) return;
        // A long frame runs as several logic steps, and the speed is by the drawn frame.
        if (FramesRun() == m_movedInFrame) return;
        m_movedInFrame = FramesRun();

        GuiRect& box = graphic->Box();
        const float x = box.AnchoredPosition().x + m_direction * speed;
        box.SetAnchoredX(x);
        if (x >= padding + m_overhang * box.Pivot().x) {
            m_direction = -1;
        } else if (x <= -(padding + m_overhang * (1 - box.Pivot().x))) {
            m_direction = 1;
        }
    }

    void Measure() {
        Layout::Flush();
        m_stale = false;
        m_overhang = graphic->Box().Width() - Box().Width();
        if (!NeedResetGraphic) return;

        if (m_overhang < 0) {
            SetFitsWidth(false);
            graphic->Box().SetAnchoredPosition({m_overhang / 2, 0});
        } else if (likeStateItem) {
            SetFitsWidth(true);
            likeStateItem->Object().SetParent(likeStateItemParent);
            likeStateItem->SetAnchoredPosition({});
        }
    }

    void SetFitsWidth(bool fits) {
        if (auto* fitter = graphic->Object().Get<SizeFitter>()) fitter->SetFitsWidth(fits);
    }

    Handle<Graphic> graphic;
    Handle<GuiRect> likeStateItem;
    Handle<SceneObject> likeStateItemParent;
    float padding = 0;

    /// Pixels a frame, whatever the frame's length: the templates' speeds were tuned so.
    float speed = 1;
    bool NeedResetGraphic = false;

    bool m_stale = true;
    float m_overhang = -1;
    float m_direction = -1;
    std::int64_t m_movedInFrame = -1;
};

}  // namespace

REGISTER_COMPONENT(ComMarquee);

}  // namespace game
