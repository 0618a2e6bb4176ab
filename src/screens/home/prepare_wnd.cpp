/*
 * Fills the home screen from the current song and the player's stored flags, and leads from there
 * to the run or to another window. OnOpen switches the run's input off, binds the buttons and
 * draws the song's card, which is drawn again when the language changes. StartGame hands over to a
 * routine that closes this window, opens the HUD and starts the run, one frame apart. OnOpen and
 * OnClose must stay paired, since the top mask is hung in one and put back in the other.
 */
#include "screens/home/prepare_wnd.hpp"

#include "content/sound_manager.hpp"
#include "content/sprite_manager.hpp"
#include "engine/gui/image.hpp"
#include "engine/scene/message_bus.hpp"
#include "framework/localisation/ui_localization.hpp"
#include "framework/message_types.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/my_input_manager.hpp"
#include "gameplay/run/run_mode.hpp"
#include "screens/run/ingame_wnd.hpp"
#include "screens/settings/setting_wnd.hpp"
#include "screens/song_caption.hpp"
#include "screens/song_list/song_list_wnd.hpp"
#include "screens/store/store_wnd.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/analytic_helper.hpp"
#include "ui/root/ui_root.hpp"
#include "ui/windows/window_manager.hpp"

namespace game {
namespace {

constexpr int kHairForAd = 10;
constexpr int kScoreForAd = 50;

SongPtr CurrentSong() { return GameManager::Instance().CurrentSongData(); }

void PlayClick() { SoundManager::Instance().PlaySound("button_click"); }

void ReportGamePlay() {
    const SongPtr song = CurrentSong();
    AnalyticHelper::FireEvent(Event_DataType::game_play, {{"cloth_id", MyDataManager::PlayerSkinID.Get()},
                                                          {"hair_id", MyDataManager::PlayerHairID.Get()},
                                                          {"song_id", song->SongId},
                                                          {"song_name", song->Name},
                                                          {"lv", MyDataManager::PlayerLevel.Get()}});
}

// Each wait gives the window change before it a frame of its own, so the run starts only after the
// HUD has been opened.
Routine StartRun() {
    PrepareWnd::CloseIfOpen();
    co_await NextFrame{};

    GlobalFunc::OpenWnd<IngameWnd>();
    co_await NextFrame{};

    // OnOpen reads this flag to hide the song list and skin buttons, so they appear from the first
    // opening after a run has begun.
    MyDataManager::IsFirstStart.Set(false);
    // The report is handed over as a callback, not sent here.
    RunMode::Current().Start(ReportGamePlay);
}

}  // namespace

bool PrepareWnd::CanStart() { return GameManager::Instance().CompleteInitMp3; }

void PrepareWnd::StartGame() {
    // The routine belongs to the game controller and not to this window, which it closes as its
    // first step. A press before the level is ready is dropped, not remembered.
    if (CanStart()) GameController::Instance().Start(StartRun());
}

void PrepareWnd::OnOpen() {
    Log::Error("OnOpen PrepareWnd");
    MyInputManager::Instance().isInputEnable = false;
    MyDataManager::FirstStart = false;
    UIRoot::ShowResourceBar(true);

    BindPointerDown("StartBtn", StartGame);
    BindClick("Setting", &PrepareWnd::OnClickSettingBtn);
    BindClick("SkinBtn", &PrepareWnd::OnClickSkinBtn);
    BindClick("SonglistBtn", &PrepareWnd::OnClickSonglistBtn);
    BindClick("AddHairBtn", &PrepareWnd::AddHairFunc);
    SetShown("AddHairBtn", false);

    UpdateSongNameText();
    // The caption and the word before the best score depend on the language, so the whole card is
    // drawn again.
    MessageBus::AddListener(EMessageType::LanguagleChangeUI, *this, [this](const std::any&) { UpdateSongNameText(); });
    RefreshSongRedPoint();
    SetShown("SkinBtn/RedPoint", MyDataManager::ShowShopRedPoint.Get());
    ReportSongPage("ready", *CurrentSong());

    const bool firstStart = MyDataManager::IsFirstStart.Get();
    Log::Error(std::string("DataManager.IsFirstStart:") + (firstStart ? "True" : "False"));
    // On the first start the player is left without the song list and the skins.
    SetShown("SonglistBtn", !firstStart);
    SetShown("SkinBtn", !firstStart);

    SetNextSceneIcon();
    m_topMask.HangFromTop(*this);
}

void PrepareWnd::OnClose() {
    // Undoes HangFromTop from OnOpen.
    m_topMask.PutBack(*this);
    AdsManager::Instance().HideBanner();
}

void PrepareWnd::UpdateSongNameText() {
    const SongPtr song = CurrentSong();
    ShowSongCaption(*this, *song);
    SetText("BestTxt", UILocalization::Name("best") + ":" + std::to_string(song->BestScore()));
    for (SceneObject* star : Part("Stars").Children()) {
        // Sibling indices start at 0, so with a StarNum of 2 the stars 0 and 1 are lit and the
        // star at 2 stays dark.
        star->Require("Lit").SetActive(star->SiblingIndex() < song->StarNum());
    }
}

void PrepareWnd::RefreshSongRedPoint() { SetShown("SonglistBtn/RedPoint", MyDataManager::SongListRedPoint.Get()); }

void PrepareWnd::SetNextSceneIcon() {
    const int background = GameManager::Instance().NextBackgroundId;
    // A negative id means there is no next scene to announce; the icon is then hidden and no
    // sprite is asked for.
    SetShown("NextSceneIcon", background >= 0);
    if (background < 0) return;

    SpriteManager::Instance().SetSceneIconImage(Part<Image>("NextSceneIcon"), std::to_string(background));
}

void PrepareWnd::OnClickSettingBtn() { GlobalFunc::OpenWnd<SettingWnd>(); }

void PrepareWnd::OnClickSkinBtn() {
    PlayClick();
    GlobalFunc::OpenWnd<StoreWnd>();
}

void PrepareWnd::OnClickSonglistBtn() {
    PlayClick();
    GlobalFunc::OpenWnd<SongListWnd>();
}

void PrepareWnd::AddHairFunc() {
    AdsManager& ads = AdsManager::Instance();
    // The reward is given only when the ad's callback runs: 10 hair and 50 points, after which the
    // button goes away. The callback is registered together with this window, whose button it
    // changes.
    const auto grant = [this] {
        GameManager::Instance().AddHairCount(kHairForAd);
        GameManager::Instance().Score += kScoreForAd;
        SetShown("AddHairBtn", false);
    };
    // Registered before the ad is asked for, so that the reward is in place whenever the ad
    // reports back.
    ads.AddRewardedViewCallback({*this, grant});

    const std::string page = WindowManager::ActiveWindow()->PrefabName();
    ads.TryShowRewardAds(AdsType::addLongHair, page, page);
}

void PrepareWnd::OpenSkinPanel() {
    ShowSkinBtn(false);
    AnalyticHelper::SetButtonClick("SkinBtn", "PrepareWnd", CurrentSong()->SongId);
}

void PrepareWnd::OnClickSkinBackBtn() {
    PlayClick();
    ShowSkinBtn(true);
}

// The button and the part named line are switched together, so callers that hide the button must
// come back through here to restore both.
void PrepareWnd::ShowSkinBtn(bool shown) {
    SetShown("SkinBtn", shown);
    SetShown("line", shown);
}

}  // namespace game
