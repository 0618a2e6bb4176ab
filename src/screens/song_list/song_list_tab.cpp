/*
 * Gives the song list access to a tab's toggle and to the opacity of its label.
 */
#include "screens/song_list/song_list_tab.hpp"

#include "engine/gui/text.hpp"
#include "engine/gui/toggle.hpp"

namespace game {

REGISTER_COMPONENT(ISongListTab);

Toggle& ISongListTab::GetToggle() const { return Object().Require<Toggle>(); }

void ISongListTab::SetAlpha(float alpha) { Object().Require("Face/Text").Require<Text>().SetAlpha(alpha); }

}  // namespace game
