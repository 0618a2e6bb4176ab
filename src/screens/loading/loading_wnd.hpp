#pragma once

#include "engine/storage/preferences.hpp"
#include "ui/windows/window.hpp"

namespace game {

/// A loading screen with a tip. The song loader serves it if it is there, but nothing opens it.
class LoadingWnd final : public Window<LoadingWnd> {
public:
    /// The tips come in order until each has been seen, and then at random.
    static inline const Preference<int> LoadingWndTipShowedNum{"LoadingWndTipShowedNum", 0};

    void SetBackBtnActive(bool active) { SetShown("BackBtn", active); }
    float GetSliderValue() const;
    void UpdateInfoText() { SetTextKey("InfoText", "use_headphones_for_best_experience"); }

private:
    void OnOpen() override;
    void OnShow() override;
    void OnActive() override;
    void OnHide() override;
    void OnClose() override;

    void RandomShowTip();

    Handle<SceneObject> m_activeTipGo;
};

}  // namespace game
