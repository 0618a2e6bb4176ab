#include <algorithm>

#include "engine/gui/image.hpp"
#include "engine/gui/text.hpp"
#include "framework/prelude.hpp"

namespace game {
namespace {

/// Centres an icon and a label as one, and makes a long label shrink into what the icon leaves.
/// An icon without a picture, and a label without words, take no room.
class LabelRow final : public Layout {
public:
    void Fields(FieldList& fields) override { fields("icon", m_icon)("label", m_label)("spacing", m_spacing); }

private:
    void OnAttach() override {
        Layout::OnAttach();
        m_icon->GeometryChanged.Connect(*this, [this] { Invalidate(Object()); });
        m_label->GeometryChanged.Connect(*this, [this] { Invalidate(Object()); });
    }

    void Arrange() override {
        m_icon->SetEnabled(m_icon->GetSprite() != nullptr);
        const bool hasIcon = m_icon->Enabled() && m_icon->Object().ActiveSelf();
        const float iconWidth = hasIcon ? m_icon->Box().Width() : 0;
        const float gap = hasIcon && !m_label->GetText().empty() ? m_spacing : 0;
        const float labelWidth = std::min(std::ceil(m_label->PreferredWidth()), Box().Width() - iconWidth - gap);

        m_icon->Box().SetAnchoredX(-(gap + labelWidth) / 2);
        m_label->Box().SetAnchoredX((iconWidth + gap) / 2);
        m_label->Box().SetSizeDelta({labelWidth, m_label->Box().SizeDelta().y});
    }

    Handle<Image> m_icon;
    Handle<Text> m_label;
    float m_spacing = 18;
};

}  // namespace

REGISTER_COMPONENT(LabelRow);

}  // namespace game
