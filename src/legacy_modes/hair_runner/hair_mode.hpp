#pragma once

#include "gameplay/run/run_mode.hpp"

namespace game::hair {

class PlayerController;

/// The hair runner as a way of playing a song: it loads a chart of its own rows, lays its level, runs the runner
/// along it at the music's pace, steers her by drags and answers her contacts.
class HairMode final : public RunMode {
public:
    /// The built-in song whose chart this mode plays when the one asked for has none of its own.
    static constexpr char kOwnSong[] = "first_splash";
    static constexpr char kChartPrefix[] = "hair_";
    static constexpr char kScene[] = "hair";

    /// Units of lane a drag across the whole screen moves her.
    static constexpr float kUnitsPerScreen = 6;
    static constexpr float kLaneLimit = 2;

    SongPtr SongFor(SongPtr requested) override;
    std::string ChartName(const SongData& song) override { return kChartPrefix + song.Note; }
    TextAsset PrepareChart(SongData& song, TextAsset chart) override;
    std::string SceneFor(const SongData&) override { return kScene; }
    Routine BuildLevel(Component& host) override;
    void Start(const std::function<void()>& onReset) override;
    bool CanPause() const override;
    void SetPaused(bool paused) override;

    /// Running with the HUD open, or on a swing.
    bool PausesInBackground() const override;
    void Revive() override;
    bool IsOver() const override;
};

}  // namespace game::hair
