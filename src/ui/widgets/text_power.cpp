#include "engine/core/text.hpp"
#include "engine/gui/text.hpp"
#include "framework/prelude.hpp"

namespace game {
namespace {

/// Keeps the text on its object from wrapping at blanks, by making each a no-break space.
class TextPower final : public Component {
    static constexpr std::string_view no_breaking_space = "\u00A0";

    void OnCreate() override {
        text = &Object().Require<Text>();
        text->GeometryChanged.Connect(*this, [this] { OnTextChange(); });
        OnTextChange();
    }

    void OnTextChange() {
        if (text->GetText().find(' ') == std::string::npos) return;
        text->SetText(ReplaceAll(text->GetText(), " ", no_breaking_space));
    }

    Handle<Text> text;
};

}  // namespace

REGISTER_COMPONENT(TextPower);

}  // namespace game
