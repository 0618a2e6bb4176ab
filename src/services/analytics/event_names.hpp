/*
 * Lists the analytics events and the player's properties, and gives the members their text names
 * through `ENUM_NAMES`. `AnalyticHelper::FireEvent` turns an event into that name before it is
 * queued.
 */
#pragma once

#include "engine/core/enum_names.hpp"

namespace game {

/// Events and user properties are sent by their members' names, so none may be renamed.
enum class Event_DataType {
    device_active,
    game_start,
    load_ta_success,
    enter_game_success,
    page_show,
    button_click,
    game_play,
    game_finish,
    click_revive,
    click_revive_success,
    song_load_request,
    song_load_success,
    song_load_fail,
    show_idfa,
    allow_result,
    ads_shouldshow,
    ads_request,
    ads_request_fail,
    ads_request_success,
    ads_show,
    ads_show_success,
    ads_click,
    unlock_cloth,
    unlock_hair,
    unlock_song,
    unlock_surfer,
};
// Repeats every member above; a new event has to be added in both places to have a name.
ENUM_NAMES(Event_DataType, device_active, game_start, load_ta_success, enter_game_success, page_show, button_click,
           game_play, game_finish, click_revive, click_revive_success, song_load_request, song_load_success,
           song_load_fail, show_idfa, allow_result, ads_shouldshow, ads_request, ads_request_fail, ads_request_success,
           ads_show, ads_show_success, ads_click, unlock_cloth, unlock_hair, unlock_song, unlock_surfer)

enum class UserProperty {
    total_game_time,
    total_game_play,
    total_star,
    diamond,
    // The explicit values skip 4, 7 and 11, so a value is not a position in the list:
    // `total_adv_show` is the fifth member, at position 4 from zero, but its value is 5.
    total_adv_show = 5,
    total_adi_show,
    total_song = 8,
    last_Song_id,
    idfa_status,
    total_surfer = 12,
};
ENUM_NAMES(UserProperty, total_game_time, total_game_play, total_star, diamond, total_adv_show, total_adi_show,
           total_song, last_Song_id, idfa_status, total_surfer)

}  // namespace game
