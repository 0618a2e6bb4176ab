/*
 * Plays a clip with a tick in it over and over and moves a line by a clock of its own,
 * `timeCount`. The sweep, the tap and the delay's marker are all placed by `PlaceAt`, so they
 * share one scale. The delay is `defaultTime` less the marker's clip time: seconds here,
 * milliseconds in the settings.
 */
#include "screens/settings/new_music_adjustment_panel.hpp"

#include <fmt/core.h>

#include <cmath>

#include "content/sound_manager.hpp"
#include "engine/device/input.hpp"
#include "engine/gui/pointer_events.hpp"
#include "engine/gui/text.hpp"
#include "engine/scene/handlers.hpp"
#include "framework/my_data_manager.hpp"

namespace game {
namespace {

constexpr float kLeadInSeconds = 1;

/// Cuts to hundredths. The nudge keeps 0.29, which a float holds as a little less, from becoming 0.28.
float ToHundredths(float seconds) {
    constexpr double kNudge = 0.001;
    return static_cast<float>(std::trunc((seconds > 0 ? seconds + kNudge : seconds - kNudge) * 100) / 100);
}

}  // namespace

REGISTER_COMPONENT(NewMusicAdjustmentPanel);

void NewMusicAdjustmentPanel::Fields(FieldList& fields) {
    fields("clip", clip)("defaultTime", defaultTime)("delayText", delayText);
    fields("viewport", viewport)("line", line)("preLine", preLine)("content", content);
}

void NewMusicAdjustmentPanel::Handlers(HandlerList& handlers) {
    handlers("AddDelay", this, &NewMusicAdjustmentPanel::AddDelay);
    handlers("Show", this, &NewMusicAdjustmentPanel::Show)("Close", this, &NewMusicAdjustmentPanel::Close);
}

void NewMusicAdjustmentPanel::OnCreate() {
    clipLen = static_cast<float>(clip->Length());
    audioSource = &Object().Add<AudioSource>();
    audioSource->SetClip(clip);
    audioSource->SetLoop(true);

    UpdateDelay(defaultTime - MyDataManager::MusicDelayTime.Get() / 1000.0f);
    SoundManager::Instance().StopMusic();
}

void NewMusicAdjustmentPanel::Update(float dt) {
    timeCount += dt;
    // The clock adds up frame times and doesn't ask the audio for its position. Starting both
    // afresh on each pass keeps them from drifting apart.
    if (!playing || timeCount > clipLen) StartMusic();
    PlaceAt(*line, timeCount);
    // A press while a GUI control is selected leaves the tap's mark where it is.
    if (Input::PointerPressed() && !Gui::Selected()) UpdateClickLine(timeCount);
}

void NewMusicAdjustmentPanel::StartMusic() {
    audioSource->Stop();
    audioSource->PlayDelayed(kLeadInSeconds);
    timeCount = -kLeadInSeconds;
    playing = true;
}

void NewMusicAdjustmentPanel::UpdateDelay(float clipTime) {
    // With the tick at 0.5, a marker at 0.7 gives -0.20, so a tick heard late makes a negative
    // delay.
    m_delay = ToHundredths(defaultTime - clipTime);
    delayText->SetText(fmt::format("{}{:.2f}s", m_delay >= 0 ? '+' : '-', std::abs(m_delay)));
    PlaceAt(*content, clipTime);
}

void NewMusicAdjustmentPanel::UpdateClickLine(float clipTime) {
    preLine->Object().SetActive(true);
    // Cut like the delay, so that the marker can meet it in steps of a hundredth: with the tick at
    // 0.5, a tap at 0.734 is marked at 0.73.
    PlaceAt(*preLine, defaultTime - ToHundredths(defaultTime - clipTime));
}

void NewMusicAdjustmentPanel::PlaceAt(GuiRect& mark, float clipTime) const {
    // Negative because the timeline runs downwards: 0.5 s of a 2 s clip lies 200 below the start
    // when the height is 800.
    mark.SetAnchoredY(-clipTime / clipLen * viewport->Height());
}

void NewMusicAdjustmentPanel::Show() {
    Object().SetActive(true);
    audioSource->Stop();
    // Makes the next `Update` restart the clip and the clock.
    playing = false;
    PlaceAt(*line, 0);
}

void NewMusicAdjustmentPanel::Close() {
    // Stored before `closeEvent`, whose listener may close the window around the panel.
    MyDataManager::MusicDelayTime.Set(static_cast<int>(std::lround(m_delay * 1000)));
    Object().SetActive(false);
    closeEvent();
}

}  // namespace game
