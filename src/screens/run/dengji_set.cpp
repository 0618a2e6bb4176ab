#include "engine/gui/image.hpp"
#include "engine/scene/handlers.hpp"
#include "framework/prelude.hpp"

namespace game {
namespace {

/// Colours an image of the level (dengji) bar from left to right, when a template or an animation asks for it.
class DengjiSet final : public Component {
public:
    void Fields(FieldList& fields) override {
        fields("imagePlus", imagePlus)("lefColor", lefColor)("rightColor", rightColor);
    }
    void Handlers(HandlerList& handlers) override { handlers("SetColor", this, &DengjiSet::SetColor); }

private:
    void SetColor() {
        CornerColors corners;
        corners.topLeft = corners.bottomLeft = lefColor;
        corners.topRight = corners.bottomRight = rightColor;
        imagePlus->SetCornerColors(corners);
    }

    Handle<Image> imagePlus;
    Color lefColor;
    Color rightColor;
};

}  // namespace

REGISTER_COMPONENT(DengjiSet);

}  // namespace game
