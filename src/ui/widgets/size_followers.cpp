#include <algorithm>

#include "engine/gui/text.hpp"
#include "framework/prelude.hpp"

namespace game {
namespace {

/// Keeps an underline as long as the text on this object.
class LineGetSize final : public Component {
public:
    void Fields(FieldList& fields) override { fields("LinePoint", LinePoint); }

private:
    void OnCreate() override {
        Text* text = Object().Get<Text>();
        if (!text || !LinePoint) return;

        text->GeometryChanged.Connect(*this, [this, text] { Fit(*text); });
        Fit(*text);
    }

    void Fit(const Text& text) {
        LinePoint->SetSizeDelta({std::min(text.PreferredWidth(), text.Box().Width()), LinePoint->SizeDelta().y});
    }

    Handle<GuiRect> LinePoint;
};

/// Keeps this object as large as a graphic and some room around it.
class PaddedWrap final : public GuiComponent {
public:
    void Fields(FieldList& fields) override {
        fields("target", target)("top", m_room.top)("bottom", m_room.bottom);
        fields("left", m_room.left)("right", m_room.right);
    }

private:
    void OnFirstFrame() override {
        target->GeometryChanged.Connect(*this, [this] { Fit(); });
        Fit();
    }

    void Fit() { Box().SetSizeDelta(target->Box().Size() + m_room.Total()); }

    Handle<Graphic> target;
    Insets m_room;
};

}  // namespace

REGISTER_COMPONENT(LineGetSize);
REGISTER_COMPONENT(PaddedWrap);

}  // namespace game
