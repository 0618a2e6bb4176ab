#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.hpp"
#include "engine/gui/image.hpp"
#include "engine/gui/text.hpp"
#include "engine/scene/template.hpp"

namespace sdk {

/// A card that fills the screen and stops the game until the player closes it.
class HouseAd final : public engine::Component {
public:
    struct Format {
        double watchSeconds;

        /// It can be closed before it has been watched.
        bool skippable;
    };
    static constexpr Format kRewarded{3, true};
    static constexpr Format kInterstitial{1, false};
    static constexpr Format kAppOpen{0, true};

    struct Listener {
        engine::Callback<void(const std::string& reason)> onFailed;
        engine::Callback<> onDisplayed, onWatched, onClicked;

        /// Once the game runs again.
        engine::Callback<> onHidden;
    };

    /// The card comes up in the next frame, unless another is there or the unit is set to fail.
    static void Show(const std::string& unit, Format format, Listener listener);

    void Fields(engine::FieldList& fields) override;
    void Handlers(engine::HandlerList& handlers) override;

private:
    void Begin(Format format, Listener listener);
    void Update(float dt) override;
    void Refresh();
    void Click();
    void Close();

    std::vector<engine::Template> m_creatives;
    engine::Handle<engine::SceneObject> m_stage, m_close, m_continue, m_countdown, m_rewardHint, m_picture;
    engine::Handle<engine::Text> m_secondsLeft;
    engine::Handle<engine::Image> m_progress;

    Format m_format = kAppOpen;
    Listener m_listener;
    double m_elapsedSeconds = 0;
    bool m_watched = false;
    bool m_closed = false;
};

}  // namespace sdk
