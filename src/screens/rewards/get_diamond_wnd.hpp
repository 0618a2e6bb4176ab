#pragma once

#include "engine/core/callback.hpp"
#include "ui/windows/window.hpp"

namespace game {

/// Offers diamonds for an ad, when a purchase finds the wallet short.
class GetDiamondWnd final : public Window<GetDiamondWnd> {
public:
    /// Pops it up. `retry`, which may be empty, runs once the diamonds are in the wallet.
    static void Offer(Callback<> retry);

    /// Adds what one ad is worth to the wallet.
    static void PayForAd();

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

private:
    void OnOpen() override;
    void OnClose() override { AdsCallBack = {}; }

    void RequestAd();
    void Grant();

    Callback<> AdsCallBack;
};

}  // namespace game
