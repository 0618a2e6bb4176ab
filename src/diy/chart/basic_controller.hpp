#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "framework/mono_singleton.hpp"

namespace game {

enum class ChartState {
    Writing,
    Written,
    /// A newer clip has taken its place. This is no failure to tell the player of.
    Superseded,
    TooShort,
    /// Too few to chart, or too few to make a level of.
    TooFewOnsets,
    WriteFailed,
};

/// The key of the text that tells the player why there is no chart; empty for the first three states.
std::string_view FailureTextKey(ChartState state);

/// Whether the caller of `SetAudioClip` who holds this state must wait on: until its chart is written and the writer
/// has let `DIYNotesWriter::isWriting` fall. A clip that gives no chart ends the wait at once.
bool AwaitsChart(ChartState state);

/// Turns a clip into the chart file "DIYNotes/<clip name>.txt" in the data folder:
///
///     const auto chart = BasicController::Instance().SetAudioClip(clip);
///     while (AwaitsChart(*chart)) co_await NextFrame{};
///     if (*chart == ChartState::Written) DIYNotesWriter::isWriting = true;  // taken: the next caller waits anew
class BasicController final : public MonoSingleton<BasicController> {
public:
    /// The answer follows this clip alone, and always leaves `Writing`. Only `Written` has touched the file.
    std::shared_ptr<const ChartState> SetAudioClip(AudioClipPtr clip);

    void Handlers(HandlerList& handlers) override;

private:
    void OnDestroy() override;

    void OnReadyToPlay();
    Routine CreatePoint(AudioClipPtr clip);
    void Finish(ChartState state);

    AudioClipPtr m_audioClip;
    /// Null while no clip is being charted.
    std::shared_ptr<ChartState> m_state;
};

}  // namespace game
