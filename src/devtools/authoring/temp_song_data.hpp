#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// An authored song on its way into the workbook.
struct TempSongData {
    /// From a file called "Title by Artist.mp3". Nothing for any other name.
    static std::optional<TempSongData> FromFile(const std::string& path, int songId);

    /// The two lines that head a song table, their cells separated by tabs.
    static std::string DescriptionLine();
    static std::string FieldNameLine();

    /// The name of its chart and of its audio.
    std::string NoteName() const;
    int Difficulty() const;
    std::string Row(int sortId) const;

    std::string sourcePath;
    int songId = 0;
    std::string title;
    std::string artist;
    int noteNumPerMinutes = 0;
};

}  // namespace game
