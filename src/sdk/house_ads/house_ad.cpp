/*
 * Puts one full-screen card at a time on screen and reports its life to a listener. Show claims
 * the screen at once and creates the card a frame later; Begin fills it, Update counts the time
 * until it has been watched, and Close removes it. The screen is free again a frame after that,
 * just before onHidden.
 */
#include "sdk/house_ads/house_ad.hpp"

#include <cmath>

#include "engine/core/fresh_start.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/handlers.hpp"
#include "engine/scene/scene.hpp"
#include "sdk/house_ads/ad_supply.hpp"
#include "sdk/local/later.hpp"

namespace sdk {

using namespace engine;

namespace {

constexpr float kBobPixels = 14;
constexpr float kBobRadiansPerSecond = 2.4f;

/// From the call to show until the ad is hidden.
bool screenTaken = false;
// Runs on from ad to ad, so that the creatives take turns: with three of them, the fourth ad shows
// the first again.
size_t shownCount = 0;

const bool kFresh = FreshStart::Keep(screenTaken, shownCount);

}  // namespace

REGISTER_COMPONENT(HouseAd);

void HouseAd::Show(const std::string& unit, Format format, Listener listener) {
    // Checked before the screen is claimed, so a refused call leaves the flag of the ad on screen
    // alone.
    if (screenTaken || FailsToDisplay(unit)) {
        const std::string reason = screenTaken ? "another ad is on screen" : "the ad cannot be displayed";
        return Later(Owner::Process(), [=] { listener.onFailed(reason); });
    }
    // Set here and not in Begin, so that a second call in the same frame is already refused.
    screenTaken = true;
    Later(Owner::Process(), [=] { Instantiate("Ads/FullScreen").Require<HouseAd>().Begin(format, listener); });
}

void HouseAd::Fields(FieldList& fields) {
    fields("creatives", m_creatives)("stage", m_stage)("close", m_close)("continue", m_continue);
    fields("countdown", m_countdown)("rewardHint", m_rewardHint)("secondsLeft", m_secondsLeft)("progress", m_progress);
}

void HouseAd::Handlers(HandlerList& handlers) {
    handlers("Click", this, &HouseAd::Click)("Close", this, &HouseAd::Close);
}

void HouseAd::Begin(Format format, Listener listener) {
    m_format = format;
    m_listener = std::move(listener);
    // Without a time to watch, the ad counts as watched from the start: onWatched is not called
    // for it, and Refresh returns before it would divide by zero.
    m_watched = format.watchSeconds <= 0;
    m_picture = m_creatives.at(shownCount++ % m_creatives.size()).Instantiate(m_stage).Search("Picture");
    Refresh();

    KeepAcrossScenes(Object());
    Frame::Cover(Object());
    m_listener.onDisplayed();
}

void HouseAd::Update(float dt) {
    if (m_closed) return;

    m_elapsedSeconds += dt;
    // The flag is set before the call, so onWatched comes at most once for a card.
    if (!m_watched && m_elapsedSeconds >= m_format.watchSeconds) {
        m_watched = true;
        m_listener.onWatched();
    }
    Refresh();
}

void HouseAd::Refresh() {
    m_close->SetActive(m_watched || m_format.skippable);
    m_continue->SetActive(m_watched);
    m_countdown->SetActive(!m_watched);
    m_rewardHint->SetActive(m_format.skippable);
    GuiRect::Of(*m_picture)
        .SetAnchoredY(kBobPixels * std::sin(kBobRadiansPerSecond * static_cast<float>(m_elapsedSeconds)));
    if (m_watched) return;

    // Rounded up, so that 0 is not shown while time is left: with 3 seconds to watch and 0.4 gone,
    // the text is 3 and the bar stands at about 0.87.
    m_secondsLeft->SetText(std::to_string(std::lround(std::ceil(m_format.watchSeconds - m_elapsedSeconds))));
    m_progress->SetFillAmount(static_cast<float>(1 - m_elapsedSeconds / m_format.watchSeconds));
}

void HouseAd::Click() { m_listener.onClicked(); }

void HouseAd::Close() {
    // A second tap does nothing; it would report onHidden twice and could free the screen under
    // the next ad.
    if (std::exchange(m_closed, true)) return;

    Destroy(&Object());
    // The callback is copied out, as the card may be gone by then. The screen is freed first, so
    // that onHidden can already show another ad.
    Later(Owner::Process(), [onHidden = m_listener.onHidden] {
        screenTaken = false;
        onHidden();
    });
}

}  // namespace sdk
