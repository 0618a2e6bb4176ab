#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "content/text_asset.hpp"
#include "engine/scene/component.hpp"
#include "framework/tables/song_data.hpp"

namespace game {

class BezierPos;
class Wardrobe;

/// One way of playing a song. The song loader and the screens drive a run through this, and never ask which it is.
class RunMode : public Owner {
public:
    using Factory = std::unique_ptr<RunMode> (*)();

    virtual ~RunMode() = default;

    /// For a static initialiser in the mode's source: `const bool kRegistered = RunMode::Register<BallMode>("ball");`
    template <class Mode>
    static bool Register(std::string_view name) {
        return Register(name, []() -> std::unique_ptr<RunMode> { return std::make_unique<Mode>(); });
    }
    static bool Register(std::string_view name, Factory factory);

    /// Before the first song is requested. Throws if there is no such mode.
    static void Select(std::string_view name);

    /// "live", unless another was selected.
    static RunMode& Current();

    /// The song that is loaded when the player asks for this one.
    virtual SongPtr SongFor(SongPtr requested) { return requested; }
    virtual std::string ChartName(const SongData& song) { return song.Note; }

    /// The text for `GameManager::SongNoteAsset`, or null if no level can be built from this chart, which fails the
    /// load while the old level still stands. It may fill in what the song's row lacks.
    virtual TextAsset PrepareChart(SongData& song, TextAsset chart) = 0;

    /// By default one of the song's own scenes, at random.
    virtual std::string SceneFor(const SongData& song);

    /// Replaces the last level and its rider, once the new scene is the active one. It runs on `host`. An abandoned
    /// load stops every routine there, so the builders belong on it too.
    virtual Routine BuildLevel(Component& host) = 0;

    /// Once `BuildLevel` has ended: false if a builder could not make its part of the level, which fails the load.
    virtual bool LevelBuilt() const { return true; }

    /// The start tap of the pre-run and ready windows: resets the counters, calls `onReset`, and then sets clock, rider
    /// and music going.
    virtual void Start(const std::function<void()>& onReset = {}) = 0;

    /// Whether the rider is started, alive and not yet over the line.
    virtual bool CanPause() const = 0;

    /// Holds the rider, or lets it go. `GameManager` sees to the clock, the music and the window.
    virtual void SetPaused(bool paused) = 0;
    virtual bool PausesInBackground() const { return false; }

    /// The player has earned a second chance. The mode opens the ready window, if it wants one.
    virtual void Revive() = 0;

    /// Whether the rider has come to rest beyond the last note.
    virtual bool IsOver() const { return false; }

    /// The multiplier of the run's diamonds.
    virtual int Bet() const { return 1; }

    /// The rider's object, or null. The results window takes it over, and destroys it when it closes.
    virtual SceneObject* Rider() const { return nullptr; }

    /// What the outfit store dresses, or null.
    virtual Wardrobe* Outfit() const { return nullptr; }

    /// Restarts one of the rider's effects, if it has one of that name.
    virtual void PlayEffect(std::string_view /*name*/) {}

    /// A hidden spark on the layer "UI", for the HUD to send to its score. Null if the mode has none.
    virtual BezierPos* TakePickUpFlight() { return nullptr; }

    /// The settings window has opened, or closed.
    virtual void SetSettingsOpen(bool /*open*/) {}
    virtual void OnChangeDrageSensitive() {}

    /// Whether the rider is falling, and flying; and putting those back. A rider that does neither has none.
    virtual std::pair<bool, bool> AirState() const { return {false, false}; }
    virtual void SetAirState(bool /*canFall*/, bool /*canFlyUp*/) {}
};

}  // namespace game
