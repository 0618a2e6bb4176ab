/*
 * Shows the text of a key on the text component of the same object. `LocalizedKey` looks the text
 * up and leaves it to `Show` where it goes.
 */
#include "framework/localisation/localization_text.hpp"

#include "engine/core/text.hpp"
#include "engine/gui/text.hpp"
#include "engine/text/text_3d.hpp"
#include "framework/localisation/languages_manager.hpp"
#include "framework/localisation/ui_localization.hpp"

namespace game {

REGISTER_COMPONENT(LocalizationText);
REGISTER_COMPONENT(LocalizationTextMesh);
REGISTER_COMPONENT(LocalizationDynamic);

void LocalizedKey::ChangeKey(std::string newKey) {
    key = std::move(newKey);
    Refresh();
}

void LocalizedKey::OnCreate() {
    LanguagesManager::Instance().OnLanguageChange.Connect(*this, [this] { Refresh(); });
    // The signal reports only later loads, so the language already loaded must be shown here.
    Refresh();
}

void LocalizedKey::Refresh() {
    // An empty key leaves the component's present text alone.
    if (!key.empty()) Show(UILocalization::Name(key));
}

void LocalizationText::Fields(FieldList& fields) {
    LocalizedKey::Fields(fields);
    fields("isHideSpecail", isHideSpecail);
}

void LocalizationText::Show(const std::string& text) {
    // "Level {0}" is shown as "Level ", with its trailing space kept.
    Object().Require<Text>().SetText(isHideSpecail ? ReplaceAll(text, "{0}", "") : text);
}

void LocalizationTextMesh::Show(const std::string& text) { Object().Require<Text3D>().SetText(text); }

void LocalizationDynamic::OnFirstFrame() { Object().Require<Text3D>().SetText(UILocalization::Name(key)); }

}  // namespace game
