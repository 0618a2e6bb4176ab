#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/callback.hpp"
#include "framework/prelude.hpp"

namespace engine {
class GuiRect;
class Text;
}  // namespace engine

namespace game {

/// Repeats a tick while a line sweeps down a timeline. A tap marks where the player heard it, and buttons move the
/// marker of the delay there. Times are in seconds.
class NewMusicAdjustmentPanel final : public Component {
public:
    void AddDelay(float step) { UpdateDelay(defaultTime - (m_delay + step)); }

    /// Starts the sweep afresh.
    void Show();

    /// The only way out that stores the delay.
    void Close();

    void Fields(FieldList& fields) override;
    void Handlers(HandlerList& handlers) override;

    Callback<> closeEvent;

private:
    void OnCreate() override;
    void Update(float dt) override;

    void StartMusic();
    void UpdateDelay(float clipTime);
    void UpdateClickLine(float clipTime);
    void PlaceAt(GuiRect& mark, float clipTime) const;

    AudioClipPtr clip;

    /// Where the tick lies in the clip.
    float defaultTime = 0;

    /// The timeline, and on it the sweep, the last tap and the delay's marker.
    Handle<GuiRect> viewport;
    Handle<GuiRect> line;
    Handle<GuiRect> preLine;
    Handle<GuiRect> content;
    Handle<Text> delayText;

    Handle<AudioSource> audioSource;
    float clipLen = 0;

    /// The position in the clip, negative during the silence before it.
    float timeCount = 0;
    bool playing = false;
    float m_delay = 0;
};

}  // namespace game
