#pragma once

#include <map>
#include <vector>

#include "ui/windows/window.hpp"

namespace game {

/// After a death: a countdown, during which an ad buys a second chance. Otherwise the song starts over.
class ReviveWnd final : public Window<ReviveWnd> {
public:
    /// The hair runner's holes: by forward position, the lanes from -2 to 2 that are open there.
    using Holes = std::map<float, std::vector<int>>;

    /// The leftmost lane with no hole near `z`, or the middle one if each has one.
    static int GetPlayerXPos(const Holes& holes, float z);

    ReviveWnd() { WinStyle += WindowStyle::InRootLayer; }

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Common; }

private:
    static constexpr int kCountFrom = 4;

    void OnOpen() override;
    void OnActive() override;
    void OnDeactive() override { m_timeCor.Stop(); }
    void OnClose() override;

    Routine Timing();
    void ReStartTiming();
    void RevealNoTxt();
    void SetWaitingForAd(bool waiting);

    void OnContinueBtn();
    void OnAdFailed();
    void ReviveSuccess();
    void OnClickNoTxt();
    void EndGame();

    int m_time = kCountFrom;
    RoutineHandle m_timeCor;
    bool m_waitingForAd = false;
};

}  // namespace game
