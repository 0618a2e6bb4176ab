// Components that keep something of the world in step with the GUI.

#include "engine/gui/canvas.hpp"
#include "engine/render/camera.hpp"
#include "ui/root/ui_root.hpp"

namespace game {

/// Keeps a GUI element over an object in the world.
class Pos3DTo2D final : public Component {
public:
    void Fields(FieldList& fields) override { fields("target", target)("ui", ui)("mycamera", mycamera); }

private:
    void OnFirstFrame() override { Follow(); }
    void LateUpdate(float) override { Follow(); }

    void Follow() {
        if (!target) return;
        if (!mycamera) mycamera = Camera::Main();
        const Camera* overlay = UIRoot::Instance().MainUICamera();
        if (mycamera && overlay)
            ui->SetPosition(overlay->ViewportToWorld(mycamera->WorldToViewport(target->Position())));
    }

    Handle<SceneObject> target, ui;
    Handle<Camera> mycamera;
};

/// Scales the view of its object's orthographic camera as the main canvas is scaled.
class ModelCavasScale final : public Component {
    void OnFirstFrame() override {
        Object().Require<Camera>().orthographicSize *= UIRoot::Instance().MainCanvas().Object().LocalScale().x;
    }
};

REGISTER_COMPONENT(Pos3DTo2D);
REGISTER_COMPONENT(ModelCavasScale);

}  // namespace game
