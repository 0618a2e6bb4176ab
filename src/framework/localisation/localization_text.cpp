#include "framework/localisation/localization_text.hpp"

#include "engine/core/text.hpp"
#include "engine/gui/text.hpp"
#include "framework/localisation/languages_manager.hpp"
#include "framework/localisation/ui_localization.hpp"

namespace game {

REGISTER_COMPONENT(LocalizationText);

void LocalizedKey::ChangeKey(std::string newKey) {
    key = std::move(newKey);
    Refresh();
}

void LocalizedKey::OnCreate() {
    LanguagesManager::Instance().OnLanguageChange.Connect(*this, [this] { Refresh(); });
    Refresh();
}

void LocalizedKey::Refresh() {
    if (!key.empty()) Show(UILocalization::Name(key));
}

void LocalizationText::Fields(FieldList& fields) {
    LocalizedKey::Fields(fields);
    fields("isHideSpecail", isHideSpecail);
}

void LocalizationText::Show(const std::string& text) {
    Object().Require<Text>().SetText(isHideSpecail ? ReplaceAll(text, "{0}", "") : text);
}

}  // namespace game
