#pragma once

#include <memory>
#include <vector>

#include "ui/windows/window.hpp"

namespace game {

struct RewardData;

/// The reward for a new level: diamonds or an outfit, free or for an ad. Taking it leaves the results for the next
/// song. It is offered only once, so closing the pop-up forfeits it.
class GetRewardWnd final : public Window<GetRewardWnd> {
public:
    /// Pops it up. Of rewards that fall due together the last is shown, and its button takes them all.
    static void Offer(std::shared_ptr<RewardData> reward);

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

private:
    void OnOpen() override;
    Routine RevealCloseBtn();

    void InitRewardPop(std::shared_ptr<RewardData> reward);
    void ShowOutfit(const RewardData& reward);

    void RequestAd();
    void TakeRewards(bool forAd);
    void OnClickCloseBtn();

    std::vector<std::shared_ptr<RewardData>> m_rewards;
};

}  // namespace game
