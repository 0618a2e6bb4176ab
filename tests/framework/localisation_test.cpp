/*
 * Checks how a word is looked up, filled in and shown in the chosen language, and how a change of
 * language reaches the texts on screen. Choose stores a language and then has the manager load it;
 * the tests read the outcome through Name, from a text component or by counting messages. The
 * stored language and the loaded words are shared by the whole process, so the order of calls
 * within a test matters.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/gui/text.hpp"
#include "engine/scene/message_bus.hpp"
#include "engine/text/text_3d.hpp"
#include "framework/localisation/localization_text.hpp"
#include "framework/localisation/ui_localization.hpp"
#include "framework/message_types.hpp"
#include "framework/my_data_manager.hpp"
#include "support/engine.hpp"
#include "support/tables.hpp"

namespace game {
namespace {

using UILocalization::Name;

void Choose(const std::string& language) {
    // The choice has to be stored first, because InitLanguage works from the stored language and
    // turns to the device's only where there is none.
    MyDataManager::Language.Set(language);
    LanguagesManager::Instance().InitLanguage();
}

TEST(FrameworkLocalisation, FaultyLinesStillGiveReadableTexts) {
    support::UseFixtures("localisation");
    // Nothing has been chosen yet, so the key itself comes back, underscore included.
    EXPECT_EQ(Name("only_english"), "only_english");
    Choose("Spanish");
    EXPECT_EQ(Name("two_lines"), "uno\ndos");
    // Capturing starts after the language is loaded, so only what the lookups log is counted.
    const support::LogCapture log;
    EXPECT_EQ(Name("only_english"), "only english");
    EXPECT_THAT(log.lines, testing::IsEmpty()) << "a missing word is no news";
    EXPECT_EQ(Name("crowded"), "Lleno");
    EXPECT_THAT(LanguagesManager::Instance().SupportedListShow(),
                testing::ElementsAre("English", "Español", "العربية"));

    // An unknown language is answered with the English words.
    Choose("Klingon");
    EXPECT_EQ(Name("two_lines"), "one\n\"two\"");

    // Without a table every word is missing, and the key is shown with its underscore turned into
    // a space: two_lines gives "two lines".
    LanguagesManager::Instance().Initialize("Missing", "");
    EXPECT_EQ(Name("two_lines"), "two lines");
}

TEST(FrameworkLocalisation, PlaceholdersAreFilledAlsoInArabicDigits) {
    support::UseFixtures("localisation");
    Choose("English");
    EXPECT_EQ(Name("stars", 2, "three"), "2 of three");
    Choose("Arabic");
    // The sentence is Arabic, but the numbers filled in are still expected as 2 and 3.
    EXPECT_EQ(Name("stars", 2, 3), "2 من 3");
}

TEST(FrameworkLocalisation, TheDevicesLanguageServesUntilThePlayerChooses) {
    // Finnish stands for a device language that the game does not offer, which falls back to
    // English.
    for (const auto& [locale, language] :
         {std::pair{"zh_CN.UTF-8", "ChineseSimplified"}, {"fi_FI.UTF-8", "English"}, {"pt_BR.UTF-8", "Portuguese"}}) {
        Device::Override().locale = locale;
        LanguagesManager::Instance().InitLanguage();
        EXPECT_EQ(MyDataManager::Language.Get(), language);
    }
    // The loop's last pass left Portuguese loaded.
    EXPECT_EQ(Name("language_name"), "Português");
    // The device's language is used but not stored. Had the first pass stored ChineseSimplified,
    // the second would have found that choice and not given English.
    EXPECT_FALSE(Preferences::HasKey("Language"));
}

TEST(FrameworkLocalisation, ABoundTextFollowsItsKeyAndTheLanguage) {
    support::UseFixtures("localisation");
    Choose("English");
    SceneObject& label = support::Build("{Text: {text: untouched}, LocalizationText: {isHideSpecail: true}}");
    const Text& text = label.Require<Text>();
    EXPECT_EQ(text.GetText(), "untouched");
    // The sentence is "{0} of {1}": the first placeholder is taken out and the second stays as
    // written.
    label.Require<LocalizationText>().ChangeKey("stars");
    EXPECT_EQ(text.GetText(), " of {1}");
    Choose("Spanish");
    EXPECT_EQ(text.GetText(), " de {1}");
}

TEST(FrameworkLocalisation, AWorldTextFollowsTheLanguageUnlessItIsSetOnce) {
    support::UseFixtures("localisation");
    Choose("English");
    const SceneObject& following = support::Build("{Text3D: {}, LocalizationTextMesh: {key: crowded}}");
    const SceneObject& setOnce = support::Build("{Text3D: {}, LocalizationDynamic: {key: crowded}}");
    // Both texts show the English word before the language changes; only then can the set-once one
    // be seen to keep it.
    support::RunFrames();
    Choose("Spanish");
    EXPECT_EQ(following.Require<Text3D>().GetText(), "Lleno");
    EXPECT_EQ(setOnce.Require<Text3D>().GetText(), "Full");
}

TEST(FrameworkLocalisation, TheMessageIsSentOnlyWhileSomeTextListens) {
    int messages = 0;
    MessageBus::AddListener(EMessageType::LanguagleChangeUI, Owner::Process(), [&](const std::any&) { ++messages; });
    Choose("Russian");
    EXPECT_EQ(messages, 0);
    // A listener that does nothing is enough: the next change of language sends the message.
    LanguagesManager::Instance().OnLanguageChange.Connect(Owner::Process(), [] {});
    Choose("Japanese");
    EXPECT_EQ(messages, 1);
}

TEST(FrameworkLocalisation, EveryShippedKeyIsUniqueAndHasAllEightLanguages) {
    std::set<std::string> keys;
    for (const auto& line : TableParser::ParseTable("Languages")) {
        EXPECT_TRUE(keys.insert(line.at(0)).second) << line[0];
        // The key and eight languages make nine cells.
        EXPECT_EQ(line.size(), 9u) << line[0];
    }
    EXPECT_TRUE(keys.contains("network_failed"));
}

}  // namespace
}  // namespace game
