#include "engine/scene/component.hpp"
#include "engine/scene/handlers.hpp"
#include "framework/prelude.hpp"

namespace game {
namespace {

/// The ring and the finger that point a new player at a button.
class NextBtn final : public Component {
public:
    void SetActive(bool active) {
        Circle->SetActive(active);
        Touch->SetActive(active);
    }

    void Fields(FieldList& fields) override { fields("Circle", Circle)("Touch", Touch); }
    void Handlers(HandlerList& handlers) override { handlers("SetActive", this, &NextBtn::SetActive); }

private:
    void OnCreate() override { SetActive(true); }

    Handle<SceneObject> Circle;
    Handle<SceneObject> Touch;
};

}  // namespace

REGISTER_COMPONENT(NextBtn);

}  // namespace game
