/*
 * Lets two buttons step through the supported languages, wrapping around at either end. A click
 * looks up the current language in the list, and `Choose` stores the new one, shows it and calls
 * the language manager's initialisation.
 */
#include <algorithm>

#include "framework/localisation/languages_manager.hpp"
#include "framework/my_data_manager.hpp"
#include "ui/items/ui_item.hpp"

namespace game {
namespace {

/// The language cycler: steps through the languages on whatever screen is open.
class UIZMT final : public UIItem {
    void Initialize() override {
        BindClick("ButtonUp", &UIZMT::clickLangUp);
        BindClick("ButtonDown", &UIZMT::clickLangDown);
        SetText("Text", MyDataManager::Language.Get());
    }

    // With three languages, up from 0 goes to 2. An unlisted language, at -1, goes up to the last
    // and down to the first.
    void clickLangUp() { Choose(CurrentIndex() <= 0 ? Count() - 1 : CurrentIndex() - 1); }
    void clickLangDown() { Choose(CurrentIndex() + 1 < Count() ? CurrentIndex() + 1 : 0); }

    static const std::vector<std::string>& Languages() { return LanguagesManager::Instance().SupportedList(); }
    static int Count() { return static_cast<int>(Languages().size()); }

    /// -1 for a language that is not listed.
    static int CurrentIndex() {
        const auto found = std::ranges::find(Languages(), MyDataManager::Language.Get());
        return found == Languages().end() ? -1 : static_cast<int>(found - Languages().begin());
    }

    void Choose(int index) {
        // With an empty list `at` throws before anything is stored.
        MyDataManager::Language.Set(Languages().at(index));
        SetText("Text", Languages().at(index));
        LanguagesManager::Instance().InitLanguage();
    }
};

REGISTER_COMPONENT(UIZMT);

}  // namespace
}  // namespace game
