#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "diy/analysis/analyse_song.hpp"
#include "engine/scene/component.hpp"

namespace game {

/// The song analyser. It works through a clip on a thread of its own, and then sends "OnReadyToPlay" to its object.
/// The worker shares nothing with it but the request to stop, so it may be read or given a new song at any time.
class Tambrel final : public Component {
public:
    /// Abandons an earlier clip, which then sends no notice.
    void NewSong(AudioClipPtr clip);

    /// Whether `Song` is that of the newest clip.
    bool SongLoaded() const { return m_songLoaded; }
    const DIYSongData& Song() const { return m_song; }
    const AnalysisData& All() const { return m_song.analyses.front(); }

    /// A further band, for the songs from the next on. False, with a warning, if the name is taken.
    bool AddAnalysis(int start, int end, std::string name);

    /// Of the loaded song. Null, with a warning, if it has no such band.
    const AnalysisData* GetAnalysis(std::string_view name) const;

    bool calculateTempo = true;

    /// With both of these, each result is stored, and is used again for a clip of the same name and length.
    bool preCalculate = false;
    bool storeAnalyses = false;

private:
    Routine LoadNewSong(AudioClipPtr clip);

    AnalysisOptions m_options;
    DIYSongData m_song{.analyses = m_options.bands};
    bool m_songLoaded = false;
    RoutineHandle m_analyzeRoutine;

    /// The worker's own until its job is done.
    std::optional<DIYSongData> m_result;
    std::optional<BackgroundJob> m_job;
};

}  // namespace game
