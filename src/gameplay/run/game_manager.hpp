#pragma once

#include <memory>
#include <vector>

#include "content/text_asset.hpp"
#include "engine/core/callback.hpp"
#include "engine/core/signal.hpp"
#include "framework/mono_singleton.hpp"
#include "framework/tables/song_data.hpp"

namespace engine {
class Camera;
}

namespace game {

/// Work for every fixed step, until `CanFixedUpdate` is cleared.
struct StepActionData {
    Signal<> Event;
    int Index = 0;
    bool CanFixedUpdate = true;
    Handle<SceneObject> Ts;
};

/// The state of the player's runs, for the life of the process: which song, its counters, and the way in and out.
class GameManager final : public MonoSingleton<GameManager> {
public:
    /// The stored song, or else the catalogue's first, or null when the catalogue has none. An imported song, or one
    /// that the table lacks, stays current although no table lists it.
    SongPtr CurrentSongData();
    void SetCurrentSongData(SongPtr song);

    /// The song whose level was last loaded, or null.
    SongPtr LastSongData();
    void SetLastSongData(SongPtr song);

    /// Starts loading a song, in place of whatever is loaded or loading.
    void InitCurrentSongData(SongPtr song);

    /// Why a load was given up: the files did not come, or they came and no level could be made of them, or the loader
    /// has already told the player.
    enum class LoadFailure { Network, Content, Told };

    /// Gives up a load, for the previous song or else the song list. With `isAuto` the player is told why.
    void LoadFailAndBack(bool isAuto, LoadFailure why = LoadFailure::Network);

    /// Resets the counters, but for the score and the stars of a run that goes on after a revive, and readies the live
    /// runner's rider and camera. Screens call `RunMode::Start`.
    void StartGame();
    void ClearDataStartGame();

    /// The pause button, and the pause window's way back.
    void GamePause();
    void GameContinue();

    /// These three also tell the HUD. Diamonds go straight to the wallet.
    void SetScore(int score);
    void AddScore(int points) { SetScore(Score + points); }
    void AddDiamond(int count);
    void AddHairCount(int count) { HairCount += count; }

    /// Adds a star's place in the song, from 0 to 1, unless it is there already.
    void AddStarValue(float value);

    int StarCount() const { return m_starCount; }
    void SetStarCount(int count);
    /// The diamonds of the run's result. A raise hands what is new to `GlobalFunc::AddDiamond`, which keeps nothing:
    /// the wallet is paid where diamonds are granted.
    int DiamondCount() const { return m_diamondCount; }
    void SetDiamondCount(int count);

    /// After a three-star run, asks a seasoned player for a rating, at most every third day.
    void JudgePopRateusWnd();

    /// Queues the pop-up of each uncollected reward below that level.
    void PlayerUpLevel(int level);

    /// If the wallet is short, offers diamonds for an ad, after which `adsCallBack` runs. A price below 0 is refused.
    bool IsCanBuy(int needDiamondCount, Callback<> adsCallBack);

    void SetNextBackgroundId();
    void SetSceneByBGId(int bgId);

    /// The ball runner's flights, deaths, sound points and windows.
    float GetFlyMG() const { return 0.23f; }
    float GetGravity(float distanceZ, float height);
    void OnDie();
    void OnHitSoundPointNum();
    void OpenIngameWnd();
    void OpenPrepareWnd();

    /// The hair runner's power-ups, which show on the HUD.
    bool IsDoubleHair() const { return m_isDoubleHair; }
    void SetIsDoubleHair(bool on);
    bool IsMagnet() const { return m_isMagnet; }
    void SetIsMagnet(bool on);

    TextAsset SongNoteAsset;
    Handle<Camera> MainCamera;

    /// True once the current song's level is built.
    bool CompleteInitMp3 = false;

    /// A song's sound and chart are being loaded, and a request for another song is turned away meanwhile.
    bool m_isLoadAndEnterGame = false;
    bool PauseGame = false;

    /// Beats a minute, and that over 60,000.
    float Bpm = 0;
    float CurrentBpm = 0;

    /// Seconds.
    float EndNoteTime = 0;
    std::vector<float> StarValues;

    int Score = 0;
    float ScoreMul = 1;
    int HairCount = 0;
    int DieNum = 0;
    int DiamondTotalThisSong = 0;

    /// The most stars that this run has had.
    int LastStartCount = 0;

    /// Negative when there is no background left to earn.
    int NextBackgroundId = -1;

    /// What the song list remembers between openings.
    int CurrentSceneSongId = 0;
    bool IsFirstOpenSongListWnd = true;
    float songListWnd_contentAnchorPos = 0;
    float songListWnd_scrollViewSizeHeight = 0;
    int SongListTabNumber = 1;

    /// The ball runner's measures, in road units, degrees and milliseconds, and its state.
    static constexpr int RoadHorizontalDis = 8;
    static constexpr float MinLength = 0.125f;
    static constexpr float Slope = 20;
    static constexpr float RoadAngle = 10;
    static constexpr int StartRoadTime = 2000;
    static constexpr int NextRoadLandTimeOffset = 50;
    bool IsInGame = false;
    bool HasEndTurnTable = false;
    int HitSoundPointNum = 0;

    /// They run from the last to the first.
    std::vector<std::shared_ptr<StepActionData>> FixesdUpdateActionList;

    /// Seconds left of each power-up. The hair runner counts them down.
    static constexpr float kPowerUpSeconds = 5;
    float doubleHairCountDown = kPowerUpSeconds;
    float magnetCountDown = kPowerUpSeconds;
    Signal<bool> SwitchDoubleHiarAct;

private:
    void OnFirstFrame() override;
    void Update(float dt) override;
    void FixedUpdate(float dt) override;
    void OnAppPause(bool paused) override;

    SongPtr m_currentSongData;
    SongPtr m_lastSongData;
    int m_starCount = 0;
    int m_diamondCount = 0;
    int m_lastDiamondCount = 0;
    bool m_isDoubleHair = false;
    bool m_isMagnet = false;
};

}  // namespace game
