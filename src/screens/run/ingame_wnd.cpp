/*
 * Shows a run while it is played: progress with its stars, the score, the level bar, the power-up
 * gauges and the judgement pop-ups. `OnOpen` finds the parts that later calls use directly, so it
 * has to run before them. Progress lights the stars in order and raises the run's star count. A
 * new score changes the text at once, while the level bar usually waits for a spark to fly to it
 * from the rider.
 */
#include "screens/run/ingame_wnd.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/time.hpp"
#include "engine/gui/gui_tweens.hpp"
#include "engine/gui/image.hpp"
#include "engine/gui/slider.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/delay.hpp"
#include "engine/scene/message_bus.hpp"
#include "framework/message_types.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/global_data.hpp"
#include "gameplay/player/bezier.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_mode.hpp"
#include "screens/run/level_bar.hpp"
#include "screens/run/love_pop_up.hpp"
#include "screens/song_caption.hpp"
#include "ui/root/ui_root.hpp"
#include "ui/widgets/com_star.hpp"

namespace game {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

/// A pick-up sets off from this far above the rider's feet.
constexpr Vec3 kChest{0, 0.8f, 0};
constexpr double kSparkLingerSeconds = 0.15;

/// By `AttackType`.
constexpr const char* kPopUps[] = {"MissPanel", "PerfectPanel", "MARVELOUS", "EXCELLENT",
                                   "GOOD",      "LoveAdd",      "LoveReduce"};

// A song without a positive `LoveMax` gives 0 instead of dividing by zero.
float ShareOfPerfectRun(int score) {
    const int loveMax = GameManager::Instance().CurrentSongData()->LoveMax;
    return loveMax > 0 ? static_cast<float>(score) / static_cast<float>(loveMax) : 0;
}

}  // namespace

void IngameWnd::OnOpen() {
    FlyEffTime = GlobalDataManager::Instance().GetFloat("FlyEffTime", 0.5f);
    UIRoot::ShowResourceBar(true);

    m_progressSlider = &Part<Slider>("ProgressSlider");
    m_levelBar = &Part<LevelBar>("DengJiProgressSlider");
    dangangZhizhen = &Part("dangang").Child(0);
    // Needs `dangangZhizhen` from the line before, as it turns that part and hides its parent.
    SetDangangAcitive(false);
    BindClick("PauseBtn", [] { GameManager::Instance().GamePause(); });
    m_topMask.HangFromTop(*this);
    SetStarPos();
    RunMode::Current().PlayEffect("SE_trail");

    GameManager& game = GameManager::Instance();
    MyDataManager::IsFirstInGameWnd.Set(false);
    ReportSongPage("game", *game.CurrentSongData());
    // A window opened in the middle of a run shows the points already earned.
    if (game.Score > 0) UpdateScore(game.Score);
    MessageBus::AddListener(EMessageType::ClosePauseWndAndContinue, *this, [this](const std::any&) {
        // Puts back what `CachePlayerState` last saved, so that has to be called before the
        // message arrives.
        RunMode::Current().SetAirState(m_cacheCanFall, m_cacheCanFlyUp);
    });
}

void IngameWnd::OnClose() {
    MessageBus::RemoveListener(EMessageType::ClosePauseWndAndContinue, *this);
    m_topMask.PutBack(*this);
}

void IngameWnd::CachePlayerState() { std::tie(m_cacheCanFall, m_cacheCanFlyUp) = RunMode::Current().AirState(); }

void IngameWnd::SetStarPos() {
    const std::vector<float>& places = GameManager::Instance().StarValues;
    for (size_t i = 0; i < kStarCount; ++i) {
        ComStar& star = Part<ComStar>("StarBg" + std::to_string(i + 1));
        // Stored even for a star without a place, because `UpdateProgress` reads the threshold of
        // each star in turn.
        m_comStars[i] = &star;
        if (i >= places.size()) continue;

        star.Threshold = places[i];
        // A place is a share of the bar's width: 0.5 on a bar 600 wide puts the star at 300.
        GuiRect::Of(star.Object()).SetAnchoredX(places[i] * m_progressSlider->Box().Width());
        star.ActiveStar(false);
    }
}

void IngameWnd::UpdateProgress(float value) {
    GameManager& game = GameManager::Instance();
    // The value comes in thousandths of the share: 0.0005 becomes 0.5, half of the song.
    const float share = value * kMillisecondsPerSecond;
    m_progressSlider->SetValue(share);
    game.CurrentSongData()->process = Clamp01(share);

    // The index is tested first, so the array is not read past its last star. The share must
    // exceed the threshold, not just meet it, and one call lights at most one star: a jump over
    // two thresholds lights the second on the next call.
    if (m_starIndex == kStarCount || !(m_comStars[m_starIndex]->Threshold < share)) return;
    m_comStars[m_starIndex++]->ActiveStar(true);
    // The count never drops, even if this window starts again from its first star while the run
    // already has two.
    game.SetStarCount(std::max(game.StarCount(), static_cast<int>(m_starIndex)));
}

void IngameWnd::UpdateScore(int score) {
    FlyToLevelBar(score);
    SetText("ScoreTxt", score);
}

void IngameWnd::FlyToLevelBar(int score) {
    const float share = ShareOfPerfectRun(score);
    const Camera* camera = GameManager::Instance().MainCamera;
    const SceneObject* rider = RunMode::Current().Rider();
    // No flight is taken unless there are both a camera and a rider to start from. Without a
    // flight the bar receives the share immediately.
    BezierPos* flight = camera && rider ? RunMode::Current().TakePickUpFlight() : nullptr;
    if (!flight) return m_levelBar->Receive(share);

    // The UI's world is the screen, so a point of the one is a point of the other.
    const Vec3 waypoint = Part("shiqu").Position();
    // Takes its depth from the waypoint, which keeps the start of the path in the same plane.
    const Vec3 start{Vec2(camera->WorldToScreen(rider->Position() + kChest)), waypoint.z};
    SceneObject& spark = flight->Object();
    spark.SetPosition(start);
    spark.SetLocalScale(Vec3(1));
    spark.SetActive(true);

    // Runs on arrival with the share as it was at take-off. The spark stays visible for another
    // 0.15 seconds, and the bar is tested because it may be gone by then.
    const auto arrive = [&spark, bar = m_levelBar, share] {
        After(kSparkLingerSeconds, spark, [&spark] { spark.SetActive(false); });
        if (bar) bar->Receive(share);
    };
    flight->timeLength = FlyEffTime;
    flight->controlPoints = {start, waypoint, m_levelBar->HandlePosition()};
    flight->timeEnd = Time::Now() + FlyEffTime;
    flight->action = {*flight, arrive};
}

void IngameWnd::TweenScoreText() {
    constexpr float kFromScale = 1.5f;
    constexpr double kSeconds = 0.75;

    SceneObject& score = Part("ScoreTxt");
    // An earlier tween still running would fight the new one over the scale.
    m_scoreTextTween.Kill();
    score.SetLocalScale(Vec3(kFromScale));
    m_scoreTextTween = TweenScale(score, Vec3(1), kSeconds);
}

void IngameWnd::StartReduceStore(float fromZ, float toZ) { m_levelBar->Drain(fromZ, toZ); }

void IngameWnd::SetDangangAcitive(bool isActive) {
    RefreshDangang(0);
    dangangZhizhen->Parent()->SetActive(isActive);
}

void IngameWnd::RefreshDangang(float degrees) { dangangZhizhen->SetLocalEuler({0, 0, degrees}); }

void IngameWnd::SetPercentItemActive(bool isDoubleHiar, bool isActive) {
    Image& gauge = Part<Image>(isDoubleHiar ? "DoubleHairPercent" : "MagnetPercent");
    gauge.Object().Parent()->SetActive(isActive);
    // The double hair gauge is only shown or hidden here, since its fill comes from
    // `SetDoubleHairPercent`. The magnet's fill is driven by a tween, which must be stopped before
    // the gauge is set to full or empty.
    if (isDoubleHiar) return;

    KillTweens(gauge);
    gauge.SetFillAmount(isActive ? 1 : 0);
}

void IngameWnd::SetMagnetPercent(float seconds) {
    Image& gauge = Part<Image>("MagnetPercent");
    KillTweens(gauge);
    // Runs from the present fill down to 0 at an even pace. Started from a full gauge over 10
    // seconds, it stands at half after 5.
    TweenFill(gauge, 0, seconds).SetEase(Ease::Linear);
}

void IngameWnd::SetDoubleHairPercent(float fill) { Part<Image>("DoubleHairPercent").SetFillAmount(fill); }

void IngameWnd::PlayAttackTypeAnim(AttackType attackType, float value) {
    // The enum value is the index, so `kPopUps` has to keep the order of `AttackType`.
    SceneObject& popUp = Part(kPopUps[static_cast<int>(attackType)]);
    // Only a pop-up with a `LovePopUp` uses the value; the others just play their animation.
    if (auto* love = popUp.Get<LovePopUp>()) return love->Play(value);
    popUp.Require<Animator>().SetTrigger("play");
}

void IngameWnd::SetHp(int) {
    m_hpImgSizeCore.Kill();
    m_hpImgSizeCore = {};
}

void IngameWnd::HideScoreAndJudgements() {
    SetShown("ScoreTxt", false);
    // The two love pop-ups are not in this list and stay as they are.
    for (const AttackType judgement :
         {AttackType::Miss, AttackType::Perfect, AttackType::GOOD, AttackType::EXCELLENT, AttackType::MARVELOUS}) {
        SetShown(kPopUps[static_cast<int>(judgement)], false);
    }
}

}  // namespace game
