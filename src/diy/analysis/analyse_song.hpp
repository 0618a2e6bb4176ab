#pragma once

#include <optional>
#include <vector>

#include "diy/analysis/diy_song_data.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/background_job.hpp"
#include "framework/prelude.hpp"

namespace game {

struct AnalysisOptions {
    /// Names and ranges only. The beats and the changes come from the first.
    std::vector<AnalysisData> bands{{.name = "all", .start = 0, .end = 900}};
    bool calculateTempo = true;
};

/// Decodes and analyses a whole clip, on any thread. It answers nothing if it was asked to stop.
std::optional<DIYSongData> AnalyseSong(const AudioClipPtr& clip, const AnalysisOptions& options = {},
                                       const BackgroundJob::StopFlag& stop = false);

}  // namespace game
