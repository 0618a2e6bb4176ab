/*
 * Fills a list with the supported languages and marks the one in use. A row hands its stored name
 * to the window, which saves it, sets the language up again and closes.
 */
#include "screens/settings/language_wnd.hpp"

#include "engine/core/callback.hpp"
#include "engine/gui/text.hpp"
#include "engine/gui/toggle.hpp"
#include "framework/localisation/languages_manager.hpp"
#include "framework/my_data_manager.hpp"
#include "ui/items/ui_scroll_view_item.hpp"

namespace game {
namespace {

// `stored` is the name that goes into the settings and is compared with them; `shown` is only the
// label.
struct LanguageNames {
    std::string stored;
    std::string shown;
};

/// Some scripts look larger or smaller than others at the same size.
float FontSizeFor(const std::string& language) {
    // The prefix covers every name that begins with "Chinese", whatever follows it.
    if (language == "Japanese" || language.starts_with("Chinese")) return 46;
    return language == "Arabic" ? 60 : 48;
}

/// A row of the list. Its data is a `LanguageNames`.
class UILanguageItem final : public UIScrollViewItem {
public:
    Callback<void(const std::string& language)> onClickAction;

private:
    const LanguageNames& Names() const { return std::any_cast<const LanguageNames&>(Data()); }

    void Initialize() override {
        // The new state is ignored: a tap that switches the current language's toggle off still
        // chooses that language.
        Part<Toggle>("Toggle").ValueChanged.Connect(*this, [this](bool) { onClickAction(Names().stored); });
    }

    void OnUpdate() override {
        for (const char* label : {"NameText", "Toggle/Text"}) {
            Part<Text>(label).SetFontSize(FontSizeFor(Names().stored));
            SetText(label, Names().shown);
        }
        // Must stay silent. A reported change would count as a tap and choose the language while
        // the row is merely being drawn.
        Part<Toggle>("Toggle").SetIsOnSilently(Names().stored == MyDataManager::Language.Get());
    }
};

}  // namespace

void LanguageWnd::OnOpen() {
    WinStyle += WindowStyle::Background | WindowStyle::HideResources;
    for (const char* button : {"CloseBtn", "BackBtn"}) BindClick(button, [this] { Close(); });

    const LanguagesManager& languages = LanguagesManager::Instance();
    for (size_t i = 0; i < languages.SupportedList().size(); ++i) {
        auto& row = UIItem::Create<UILanguageItem>(&Part("Content"));
        // The two lists run in parallel: entry `i` of both must mean the same language.
        row.SetData(LanguageNames{languages.SupportedList()[i], languages.SupportedListShow()[i]});
        row.onClickAction = {*this, [this](const std::string& language) { OnClickItem(language); }};
    }
}

void LanguageWnd::OnClickItem(const std::string& language) {
    // `InitLanguage` is not told the language, so the choice is stored before the call.
    MyDataManager::Language.Set(language);
    LanguagesManager::Instance().InitLanguage();
    Close();
}

}  // namespace game
