/*
 * Edits the drag sensitivity on a slider without touching the stored value until it is confirmed.
 * The text follows the slider, confirming stores the value and tells the run mode, and every close
 * returns the slider to what is stored.
 */
#include "screens/run/ingame_setting_panel.hpp"

#include "engine/gui/button.hpp"
#include "engine/gui/slider.hpp"
#include "engine/gui/text.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/numbers.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_mode.hpp"
#include "services/analytics/analytic_helper.hpp"

namespace game {

REGISTER_COMPONENT(IngameSettingPanel);

void IngameSettingPanel::Fields(FieldList& fields) {
    fields("m_sensitiveBtnGo", m_sensitiveBtnGo)("m_backBtnGo", m_backBtnGo)("m_confirmBtnGo", m_confirmBtnGo);
    fields("m_sensitivePanel", m_sensitivePanel)("m_sensitiveSlider", m_sensitiveSlider);
    fields("m_sensitiveText", m_sensitiveText)("m_BgGo", m_BgGo);
}

void IngameSettingPanel::OnCreate() {
    m_sensitiveSlider->SetValueSilently(MyDataManager::DragSensitive.Get());
    // The slider was set silently and its signal is not connected yet, so the text needs this
    // direct call.
    OnSensitiveSlider(MyDataManager::DragSensitive.Get());
    SetUnfolded(false);

    m_backBtnGo->Require<Button>().Clicked.Connect(*this, [this] { Close(); });
    m_confirmBtnGo->Require<Button>().Clicked.Connect(*this, [this] { OnConfirmBtn(); });
    m_sensitiveSlider->ValueChanged.Connect(*this, [this](float value) { OnSensitiveSlider(value); });
}

void IngameSettingPanel::OnSensitiveSlider(float value) { m_sensitiveText->SetText(ToText(value)); }

void IngameSettingPanel::SetUnfolded(bool unfolded) {
    for (SceneObject* part : {m_sensitivePanel, m_confirmBtnGo, m_backBtnGo}) part->SetActive(unfolded);
    m_sensitiveBtnGo->SetActive(!unfolded);
}

void IngameSettingPanel::OnClickMusicDelayBtn() {
    m_sensitivePanel->SetActive(false);
    m_confirmBtnGo->SetActive(true);
    // With this type set, confirming stores no sensitivity and just closes the panel.
    m_settingType = SettingType::MusicDelay;
    OnClickInGameSetting();
}

void IngameSettingPanel::OnConfirmBtn() {
    if (m_settingType == SettingType::Sensitive) {
        AnalyticHelper::SetButtonClick("801", "PrepareWnd", GameManager::Instance().CurrentSongData()->SongId);
        // Has to come before `Close`, which resets the slider to the stored value and would
        // discard the choice.
        MyDataManager::DragSensitive.Set(m_sensitiveSlider->Value());
        RunMode::Current().OnChangeDrageSensitive();
    }
    Close();
}

void IngameSettingPanel::Close() {
    SetUnfolded(false);
    // After going back unconfirmed, a slider dragged from 1 to 2 returns to 1. After confirming,
    // the stored value is already 2 and it stays.
    m_sensitiveSlider->SetValue(MyDataManager::DragSensitive.Get());
    OnClose();
}

}  // namespace game
