#pragma once

#include <string>

#include "framework/prelude.hpp"

namespace game {

/// The stored record of an imported song.
struct DIYData {
    /// The folder of the imported songs' charts, under the player's data folder.
    static std::string NotesFolder();

    /// To and from the preference store ("Presis" is short for persistence).
    void WriteToPresis() const;
    void GetFromPresis(const std::string& name);

    std::string songName;
    int songId = 0;

    /// A "file://" address.
    std::string audioPath;
    std::string noteName;
    int speed = 0;
    int type = 0;
    std::string videoId;
};

}  // namespace game
