#pragma once

#include "engine/core/signal.hpp"
#include "framework/tables/song_data.hpp"
#include "screens/top_mask.hpp"
#include "ui/windows/window.hpp"

namespace game {

/// The results of a finished run: stars, score, and diamonds to collect or to multiply with an ad.
/// Each opening pays at most once, and every way out starts the next song.
class SettlementWnd final : public Window<SettlementWnd> {
public:
    /// The run's diamonds, before the dial multiplies them.
    int GetDiamond() const;

    /// For the reward pop-up, whose grant also leaves the results. Call it on `Find()`.
    void GetRewardAndLoadNextSong();

    /// Ways out without the diamonds, which the template has no buttons for.
    void OnNextBtn();
    void OnReplayBtn() { PlaySong(m_lastPlaySongData); }
    void OnBackBtn();

    /// For the song cards, after one has started a preview.
    void SetScrollViewPlayBtn() const { m_setScrollViewPlayBtnCallback(); }
    Signal<> m_setScrollViewPlayBtnCallback;

    std::string PrefabName() const override { return "NewStyleSettlementWnd"; }

private:
    static constexpr int kDefaultRate = 10;

    void OnOpen() override;
    void OnClose() override;

    void BindButtons();
    void RecordRun();
    void UnlockNextSong();
    void ShowFigures();
    void RequestInterstitial();

    void AfterInterVideo();
    Routine ShowStars();
    void OnClickWndBtn();

    void RefreshAdText(int magnification);
    void UnlockButtons(bool unlocked);
    void GetBounsFunc();
    void AdBtn();
    void PayMultiplied(int magnification);

    /// False if this opening has paid already.
    bool Pay(int diamonds);
    void PlayNextUnlockSong() { PlaySong(m_nextLockSongData); }
    void PlaySong(const SongPtr& song);

    TopMask m_topMask;
    SongPtr m_lastPlaySongData;
    SongPtr m_nextLockSongData;
    Handle<SceneObject> m_starPanel;
    RoutineHandle m_starCor;
    bool m_skipStarAnim = false;
    bool m_paid = false;

    /// Score for each diamond.
    int Rate = kDefaultRate;
};

}  // namespace game
