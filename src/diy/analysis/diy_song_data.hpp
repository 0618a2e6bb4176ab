#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "diy/analysis/analysis_data.hpp"
#include "diy/analysis/beat_tracker.hpp"
#include "diy/analysis/segmenter.hpp"

namespace game {

/// All that the analysis found in one clip.
struct DIYSongData {
    std::string name;
    /// In analysis frames.
    int length = 0;
    /// As many as could be decoded, which in a damaged file is fewer than it states.
    int64_t sampleFrames = 0;
    std::vector<AnalysisData> analyses;
    BeatTracker beatTracker;
    Segmenter segmenter;

    /// Stores it in the data folder, as `name` + ".tmbr".
    bool Serialize() const;

    /// Nothing if there is no such file; also, with an error in the log, if it holds something else.
    static std::optional<DIYSongData> Deserialize(const std::string& name);
};

}  // namespace game
