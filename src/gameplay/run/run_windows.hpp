#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.hpp"
#include "framework/prelude.hpp"

namespace game {

struct RewardData;

enum class RunWindow {
    StartUp,
    Download,
    Loading,
    Prepare,
    Guide,
    Tutorial,
    TutorialWood,
    Hud,
    Pause,
    Revive,
    Ready,
    Results,
    RateUs
};

/// The windows that loading and playing a song bring up. Until one is installed, every call does nothing.
class RunWindows {
public:
    virtual ~RunWindows() = default;

    static RunWindows& Get();
    static void Install(std::unique_ptr<RunWindows> windows);

    /// Opens it, or shows it again.
    virtual void Open(RunWindow) {}

    /// Harmless on one that is not open.
    virtual void Close(RunWindow) {}
    virtual bool IsOpen(RunWindow) const { return false; }

    virtual void PreloadHud() {}

    /// The bar of the start-up or the loading window, from 0 to 1, if that is open.
    virtual void SetProgress(RunWindow, float /*fraction*/) {}

    /// Shows the loading window's back button, if that is open.
    virtual void OfferWayBack() {}

    /// A load begins. The song list stops taking taps and fades out, or else the results close; the search fades out.
    virtual void DismissMenus() {}

    /// No song could be loaded: a fresh song list fades in, and the windows of the load (download, start-up, pre-run
    /// and guide) close.
    virtual void ReturnToSongList() {}

    /// Opens the song list, hidden.
    virtual void PrepareSongList() {}

    /// The text is already in the player's language.
    virtual void Toast(const std::string& /*text*/) {}

    /// These two queue a pop-up, and show the next that waits.
    virtual void QueueReward(std::shared_ptr<RewardData>) {}
    virtual void OfferDiamonds(Callback<> /*afterAd*/) {}
};

}  // namespace game
