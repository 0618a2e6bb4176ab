#pragma once

#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

/// A slider for the drag sensitivity, which is stored on confirming. It starts folded away: see `Unfold`.
/// The template "UI/Parts/IngameSettingPanel" carries one.
class IngameSettingPanel final : public Component {
public:
    enum class SettingType { Sensitive, MusicDelay };

    /// For a window that is all about this panel, and has a ground of its own.
    void ShowChanegeSensitive() { m_BgGo->SetActive(false); }

    /// Shows the slider and its two buttons, in place of the sensitivity button.
    void Unfold() { SetUnfolded(true); }

    void HideBtn() { m_sensitiveBtnGo->SetActive(false); }
    void ShowBtn() { m_sensitiveBtnGo->SetActive(true); }
    void OnClickMusicDelayBtn();
    void OnConfirmBtn();

    /// Folds it away, and forgets what was not confirmed.
    void Close();

    void Fields(FieldList& fields) override;

    Signal<> OnClickInGameSetting;
    Signal<> OnClose;

private:
    void OnCreate() override;

    void OnSensitiveSlider(float value);
    void SetUnfolded(bool unfolded);

    Handle<SceneObject> m_sensitiveBtnGo;
    Handle<SceneObject> m_backBtnGo;
    Handle<SceneObject> m_sensitivePanel;
    Handle<Slider> m_sensitiveSlider;
    Handle<SceneObject> m_confirmBtnGo;
    Handle<Text> m_sensitiveText;
    Handle<SceneObject> m_BgGo;
    SettingType m_settingType = SettingType::Sensitive;
};

}  // namespace game
