#pragma once

#include <string>
#include <vector>

#include "devtools/authoring/temp_song_data.hpp"
#include "framework/mono_singleton.hpp"

namespace game {

/// Turns a folder of MP3 files into songs of the catalogue: audio, chart, and a row in the song workbook.
/// See docs/authoring.md.
class MusicMakerMono final : public MonoSingleton<MusicMakerMono> {
public:
    /// Ignored while an earlier run is under way.
    void InputSongs();
    bool Busy() const { return m_run.Running(); }

private:
    Routine AuthorFolder();

    /// Adds the song to `songDataStrList` if its audio and its chart could be put in place.
    Routine ChartFile(TempSongData song);
    void WriteRows(int startSortId);

    std::vector<TempSongData> songDataStrList;
    RoutineHandle m_run;
};

}  // namespace game
