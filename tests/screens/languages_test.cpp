/*
 * Opens the game's windows and instantiates its prefabs in eight languages, looking for
 * localisation keys that the table lacks and for texts whose lines are cut. CheckWindows and
 * CheckTemplates both bring a view into the scene and hand it to CheckTexts, which checks the keys
 * first and then measures the texts one by one. Measuring runs frames of the live game, so views
 * and texts can change between two checks. A separate test covers the keys that come from code and
 * so sit on no view.
 */
#include "diy/chart/basic_controller.hpp"
#include "engine/core/resources.hpp"
#include "engine/gui/layout.hpp"
#include "framework/localisation/languages_manager.hpp"
#include "framework/localisation/localization_text.hpp"
#include "home_fixture.hpp"
#include "screens/home/guide_wnd.hpp"
#include "screens/home/prepare_wnd.hpp"
#include "screens/home/tutorial_wnd.hpp"
#include "screens/loading/download_wnd.hpp"
#include "screens/loading/loading_wnd.hpp"
#include "screens/loading/start_up_wnd.hpp"
#include "screens/notices/ad_wating_wnd.hpp"
#include "screens/notices/hint_box_wnd.hpp"
#include "screens/results/rate_us_wnd.hpp"
#include "screens/results/settlement_wnd.hpp"
#include "screens/rewards/get_diamond_wnd.hpp"
#include "screens/rewards/get_reward_wnd.hpp"
#include "screens/run/ingame_wnd.hpp"
#include "screens/run/pause_wnd.hpp"
#include "screens/run/ready_wnd.hpp"
#include "screens/run/revive_wnd.hpp"
#include "screens/settings/about_us_wnd.hpp"
#include "screens/settings/adjust_delay_wnd.hpp"
#include "screens/settings/language_wnd.hpp"
#include "screens/settings/sensitivity_wnd.hpp"
#include "screens/settings/setting_wnd.hpp"
#include "screens/song_list/search_wnd.hpp"
#include "screens/song_list/song_list_wnd.hpp"
#include "screens/store/store_wnd.hpp"
#include "support/tables.hpp"
#include "ui/root/ui_root.hpp"

namespace game {
namespace {

// An empty key passes, because there is nothing to look up. Just the presence of the key is
// tested, so an entry whose words are empty passes as well.
bool HasWords(const std::string& key) { return key.empty() || LanguagesManager::Instance().GetAllItem().contains(key); }

/// A character that no font has is an engine fault, which fails the test by itself.
class ScreensInLanguage : public HomeFixture, public testing::WithParamInterface<const char*> {
protected:
    // The base fixture is constructed before this body runs, so the language is set after it, and
    // InitLanguage has to be called to apply the new value.
    ScreensInLanguage() {
        MyDataManager::Language.Set(GetParam());
        LanguagesManager::Instance().InitLanguage();
    }

    /// A key that the table lacks would be shown to the player as it stands.
    static void CheckKeys(SceneObject& view) {
        // Inactive parts are included, so a label that a window shows in just one of its states is
        // checked too.
        for (const LocalizedKey* text : view.GetAllInChildren<LocalizedKey>(Inactive::Include)) {
            EXPECT_TRUE(HasWords(text->key)) << text->Object().Path() << " shows the key " << text->key;
        }
        for (const LocalizationDynamic* text : view.GetAllInChildren<LocalizationDynamic>(Inactive::Include)) {
            EXPECT_TRUE(HasWords(text->key)) << text->Object().Path() << " shows the key " << text->key;
        }
    }

    /// A text that shows only now and then is brought out for the moment of its check.
    static void CheckText(Text& text, const SceneObject& view) {
        // Collects the switched-off objects from the text upwards for as long as they lie within
        // the view, since one inactive ancestor is enough to hide the text. Parts that are already
        // active stay off the list, so the restore below touches nothing else.
        std::vector<SceneObject*> hidden;
        for (SceneObject* part = &text.Object(); part->IsWithin(view); part = part->Parent()) {
            if (!part->ActiveSelf()) hidden.push_back(part);
        }
        for (SceneObject* part : hidden) part->SetActive(true);
        // Frames are needed only if something was switched on. The flush comes after them, so that
        // the lines are measured in the layout that includes the revealed parts.
        if (!hidden.empty()) support::RunFrames();
        Layout::Flush();
        EXPECT_FALSE(text.Lines().cut) << text.Object().Path() << " cuts \"" << text.GetText() << '"';

        // Hides the parts again before the next text is measured, as a revealed part left in place
        // could change the layout around it.
        for (SceneObject* part : hidden) part->SetActive(false);
        if (!hidden.empty()) support::RunFrames();
    }

    static void CheckTexts(SceneObject& view) {
        support::RunFrames();
        CheckKeys(view);
        const std::vector<Text*> texts = view.GetAllInChildren<Text>(Inactive::Include);
        // The raw pointers become handles because CheckText runs frames, and a text may be
        // destroyed in one of them, for instance when a list rebuilds its cards. The handle of a
        // destroyed text tests false and is skipped, where a plain pointer would dangle.
        for (const Handle<Text>& text : std::vector<Handle<Text>>(texts.begin(), texts.end())) {
            if (text) CheckText(*text, view);
        }
    }

    // The comma fold runs from left to right, so a window is opened, checked and closed before the
    // instance of the next one is asked for.
    template <class... Windows>
    void CheckWindows() {
        (CheckWindow(Windows::Instance()), ...);
    }

    void CheckWindow(IWindow& window) {
        window.Open();
        CheckTexts(*window.WndObject());
        window.Close();
    }

    // Takes the names from the folder itself, so a prefab added there is covered without a change
    // here. The view is destroyed at once, which keeps it from standing in the scene with the next
    // one.
    void CheckTemplates(std::string_view folder) {
        for (const std::string& name : Resources::List(folder)) {
            SceneObject& view = Instantiate(name, &UIRoot::Instance().SafeLayer(ECanvasLayer::Guide));
            CheckTexts(view);
            DestroyNow(&view);
        }
    }
};

TEST_P(ScreensInLanguage, EveryWindowHasAllItsWordsAndRoomForThem) {
    CheckWindows<PrepareWnd, StoreWnd, SettingWnd, LanguageWnd, AdjustDelayWnd, AboutUsWnd, SensitivityWnd, SongListWnd,
                 SearchWnd, GetDiamondWnd, GetRewardWnd, RateUsWnd, HintBoxWnd, AdWatingWnd, GuideWnd, TutorialWnd,
                 TutorialWoodWnd, StartUpWnd, DownloadWnd, LoadingWnd, IngameWnd, PauseWnd, ReviveWnd, ReadyWnd,
                 SettlementWnd>();

    // This reaches the cards that no list was showing, and any window that is missing above.
    CheckTemplates("UI/Items");
    CheckTemplates("UI/Window");
    CheckTemplates("Ads/Creatives");
}

// No game is started here, so the tables have to be put in place before InitLanguage reads them.
TEST(ScreensWords, TheTextsThatTheCodeShowsByItselfAreInTheTable) {
    support::UseBuiltInTables();
    LanguagesManager::Instance().InitLanguage();
    std::vector<std::string> keys = {"network_failed",
                                     "storage_not_enough",
                                     "unable_to_find_mp3_file",
                                     "over_30_minutes",
                                     "progress_not_saved",
                                     "guanggao_shangxian",
                                     "diy_tanchuang",
                                     "best",
                                     "pushtitle1",
                                     "pushcontent1",
                                     "pushtitle2",
                                     "pushcontent2"};
    // These keys are asked from FailureTextKey instead of being spelled out, so a renamed key is
    // followed. A new failing state still has to be added to this list by hand.
    for (const ChartState state : {ChartState::TooShort, ChartState::TooFewOnsets, ChartState::WriteFailed}) {
        keys.emplace_back(FailureTextKey(state));
    }
    for (const std::string& key : keys) EXPECT_TRUE(HasWords(key)) << key;
}

// The prefix is empty and the generator returns the language itself, so a test name ends in
// "/English". GoogleTest accepts only letters, digits and underscores there, which the names of
// the languages must keep to.
INSTANTIATE_TEST_SUITE_P(, ScreensInLanguage,
                         testing::Values("English", "Spanish", "Portuguese", "Russian", "Japanese", "ChineseSimplified",
                                         "ChineseTraditional", "Arabic"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace game
