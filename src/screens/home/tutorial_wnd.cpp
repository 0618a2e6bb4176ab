/*
 * Opens the two lesson windows, reports both as the same page, and closes each from its button.
 * Only the first also clears the first-start flag and reports the click.
 */
#include "screens/home/tutorial_wnd.hpp"

#include "framework/my_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "services/analytics/analytic_helper.hpp"

namespace game {
namespace {

/// Both windows report under this name.
constexpr std::string_view kPage = "TutorialWnd";

}  // namespace

void TutorialWnd::OnOpen() {
    // Only this exact channel value picks the new picture; anything else, an empty value included,
    // shows the old one.
    const bool newLesson = MyDataManager::OtherChannel.Get() == "124_xinwanfa";
    SetShown("imgNormal_old", !newLesson);
    SetShown("imgNormal_new", newLesson);
    BindClick("StartBtn", &TutorialWnd::OnStart);
    AnalyticHelper::SetPageShow(kPage);
}

void TutorialWnd::OnStart() {
    MyDataManager::IsFirstStart.Set(false);
    AnalyticHelper::SetButtonClick("014", kPage, GameManager::Instance().CurrentSongData()->SongId);
    Close();
}

void TutorialWoodWnd::OnOpen() {
    BindClick("StartBtn", [this] { Close(); });
    AnalyticHelper::SetPageShow(kPage);
}

}  // namespace game
