/*
 * Saves and loads an imported song's record as separate preferences whose keys end in the song's
 * id, such as "DIYspeed7" for id 7. The name itself is not saved: loading takes it from the caller
 * and derives the id from it before any key can be built.
 */
#include "framework/tables/diy_data.hpp"

#include "engine/storage/data_folder.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/global_func.hpp"

namespace game {

std::string DIYData::NotesFolder() { return DataFolder::Path("DIYNotes"); }

void DIYData::WriteToPresis() const {
    const std::string id = std::to_string(songId);
    Preferences::SetString("DIYaudioPath" + id, audioPath);
    Preferences::SetString("DIYnoteName" + id, noteName);
    Preferences::SetInt("DIYspeed" + id, speed);
    Preferences::SetInt("DIYtype" + id, type);
    Preferences::SetString("DIYvideoId" + id, videoId);
}

void DIYData::GetFromPresis(const std::string& name) {
    songId = GlobalFunc::GetDIYSongId(name);
    songName = name;

    const std::string id = std::to_string(songId);
    audioPath = Preferences::GetString("DIYaudioPath" + id);
    // The field's present value is the fallback, so a missing entry leaves it unchanged.
    noteName = Preferences::GetString("DIYnoteName" + id, noteName);
    speed = Preferences::GetInt("DIYspeed" + id, speed);
    type = Preferences::GetInt("DIYtype" + id, type);
    videoId = Preferences::GetString("DIYvideoId" + id, videoId);
}

}  // namespace game
