#pragma once

#include "gameplay/run/run_mode.hpp"

namespace game::ball {

/// The older lane runner: a ball rolls down a chain of roads built from a chart in the column layout, which is also
/// the layout of imported songs. A built-in song without such a chart gives way to the mode's own song.
class BallMode final : public RunMode {
public:
    /// The built-in song that has a chart of this mode.
    static constexpr int kOwnSongId = 1;

    SongPtr SongFor(SongPtr requested) override;
    std::string ChartName(const SongData& song) override;
    TextAsset PrepareChart(SongData& song, TextAsset chart) override;
    std::string SceneFor(const SongData&) override { return "ball"; }
    Routine BuildLevel(Component& host) override;
    void Start(const std::function<void()>& onReset) override;
    bool CanPause() const override;
    void SetPaused(bool paused) override;
    void Revive() override;
    bool IsOver() const override;
    int Bet() const override { return 1; }
    void SetSettingsOpen(bool open) override;
    void OnChangeDrageSensitive() override;
    std::pair<bool, bool> AirState() const override;
    void SetAirState(bool canFall, bool canFlyUp) override;

    /// Whether a chart of this mode lies beside the song's own.
    static bool HasBallChart(const SongData& song);
};

/// The ball run's start: the ball, its colours and its camera, then the HUD, hidden until the start tap.
Routine StartGameIE();

}  // namespace game::ball
