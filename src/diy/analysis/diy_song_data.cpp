/*
 * Stores a song's analysis as one CBOR file and builds it back from that file. Only results are
 * kept: a tracker or segmenter that was read back answers lookups, but has none of the working
 * state it would need to carry on.
 */
#include "diy/analysis/diy_song_data.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/prelude.hpp"

namespace game {

// The member names become the keys, and reading demands each of them. A member added here
// therefore makes files stored earlier fail with an exception, which `Deserialize` turns into an
// empty result.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Onset, index, strength, rank)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Beat, length, bpm, index)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AnalysisData, name, start, end, magnitude, flux, magnitudeSmooth, magnitudeAvg,
                                   onsets)

namespace {

std::string StoredPath(const std::string& name) { return DataFolder::Path(name + ".tmbr"); }

}  // namespace

bool DIYSongData::Serialize() const {
    const nlohmann::json song{
        {"length", length},
        {"sampleFrames", sampleFrames},
        {"analyses", analyses},
        {"beats", beatTracker.Beats()},
        {"changes", segmenter.Changes()},
    };
    // CBOR, unlike JSON text, keeps the envelope's values that are not finite.
    std::string bytes;
    nlohmann::json::to_cbor(song, bytes);
    return WriteFileAtomically(StoredPath(name), bytes);
}

std::optional<DIYSongData> DIYSongData::Deserialize(const std::string& name) {
    const auto bytes = ReadFile(StoredPath(name));
    if (!bytes) return std::nullopt;
    try {
        const auto song = nlohmann::json::from_cbor(*bytes);
        // `name` comes from the argument, as the file doesn't hold it.
        return DIYSongData{
            .name = name,
            .length = song.at("length"),
            .sampleFrames = song.at("sampleFrames"),
            .analyses = song.at("analyses"),
            .beatTracker = BeatTracker(song.at("beats").get<std::map<int, Beat>>()),
            .segmenter = Segmenter(song.at("changes").get<std::map<int, float>>()),
        };
    } catch (const nlohmann::json::exception& error) {
        Log::Error(StoredPath(name) + " is not a stored analysis: " + error.what());
        return std::nullopt;
    }
}

}  // namespace game
