/*
 * Answers a key with its words in the current language, and fills their numbered slots through
 * fmt.
 */
#include "framework/localisation/ui_localization.hpp"

#include "engine/core/text.hpp"
#include "framework/localisation/languages_manager.hpp"
#include "framework/my_data_manager.hpp"

namespace game::UILocalization {

std::string Name(std::string_view key) { return LanguagesManager::Instance().Name(key); }

std::string Format(std::string_view key, fmt::format_args datas) {
    std::string text = Name(key);
    // fmt reads no Arabic-Indic digits, so the slots ٠ and ١ become 0 and 1 first.
    if (MyDataManager::Language.Get() == "Arabic") text = ReplaceAll(ReplaceAll(text, "{٠}", "{0}"), "{١}", "{1}");
    return fmt::vformat(text, datas);
}

}  // namespace game::UILocalization
