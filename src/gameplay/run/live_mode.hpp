#pragma once

#include "engine/core/callback.hpp"
#include "gameplay/run/run_mode.hpp"

namespace game {

/// The surfer on the water slide: the game as it ships.
class LiveMode final : public RunMode {
public:
    /// Turns an imported song's chart into the live runner's rows, and gives its row a scene, a road colour and a
    /// `LoveMax`. It answers null if that cannot be done.
    static inline Callback<TextAsset(SongData& song, const std::string& chart)> ConvertImportedChart;

    TextAsset PrepareChart(SongData& song, TextAsset chart) override;
    Routine BuildLevel(Component& host) override;
    bool LevelBuilt() const override { return m_levelBuilt; }
    void Start(const std::function<void()>& onReset) override;
    bool CanPause() const override;
    void SetPaused(bool paused) override;
    void Revive() override;
    bool IsOver() const override;
    int Bet() const override;
    SceneObject* Rider() const override;
    Wardrobe* Outfit() const override;
    void PlayEffect(std::string_view name) override;
    BezierPos* TakePickUpFlight() override;

private:
    RoutineHandle m_levelEndBuilder;
    bool m_levelBuilt = false;
};

}  // namespace game
