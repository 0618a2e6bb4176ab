/*
 * Runs a clip's analysis as a background job and publishes the result from a routine. `NewSong`
 * replaces that routine; the new one waits for an earlier job to end, starts its own, polls it
 * once a frame, and moves the result into `m_song` before it sends the message.
 */
#include "diy/analysis/tambrel.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/handlers.hpp"

namespace game {
namespace {

std::optional<DIYSongData> RecallOrAnalyse(const AudioClipPtr& clip, const AnalysisOptions& options,
                                           const BackgroundJob::StopFlag& stop) {
    // A stored song counts only if its length in analysis frames and its band names, in order,
    // match the request.
    auto song = DIYSongData::Deserialize(clip->Name());
    if (song && song->length == clip->Frames() / kFrameSpacing &&
        std::ranges::equal(song->analyses, options.bands, {}, &AnalysisData::name, &AnalysisData::name)) {
        return song;
    }
    song = AnalyseSong(clip, options, stop);
    if (song) song->Serialize();
    return song;
}

}  // namespace

REGISTER_COMPONENT(Tambrel);

void Tambrel::NewSong(AudioClipPtr clip) {
    m_songLoaded = false;
    m_analyzeRoutine.Stop();
    m_analyzeRoutine = Start(LoadNewSong(std::move(clip)));
}

Routine Tambrel::LoadNewSong(AudioClipPtr clip) {
    // The earlier worker writes to `m_result` through a reference, so it must be done before the
    // reset below.
    if (m_job) m_job->RequestStop();
    while (m_job && !m_job->Done()) co_await NextFrame{};

    m_result.reset();
    m_options.calculateTempo = calculateTempo;
    const auto analyse = preCalculate && storeAnalyses ? RecallOrAnalyse : AnalyseSong;
    // The options are copied in, so `AddAnalysis` can change `m_options` while the worker runs.
    m_job.emplace([=, &result = m_result, options = m_options](const BackgroundJob::StopFlag& stop) {
        result = analyse(clip, options, stop);
    });
    do {
        co_await NextFrame{};
    } while (!m_job->Done());

    // Without a result the song has a length of 0 but keeps its bands, so `GetAnalysis` still
    // finds them.
    m_song = std::move(m_result).value_or(DIYSongData{.name = clip->Name(), .analyses = m_options.bands});
    m_songLoaded = true;
    SendMessage(Object(), "OnReadyToPlay");
}

bool Tambrel::AddAnalysis(int start, int end, std::string name) {
    if (std::ranges::count(m_options.bands, name, &AnalysisData::name) > 0) {
        Log::Warning(fmt::format("There is already an analysis named \"{}\"", name));
        return false;
    }
    m_options.bands.push_back({.name = std::move(name), .start = start, .end = end});
    return true;
}

// The pointer leads into `m_song`, and lasts only until the next song replaces it.
const AnalysisData* Tambrel::GetAnalysis(std::string_view name) const {
    const auto band = std::ranges::find(m_song.analyses, name, &AnalysisData::name);
    if (band != m_song.analyses.end()) return &*band;
    Log::Warning(fmt::format("There is no analysis named \"{}\"", name));
    return nullptr;
}

}  // namespace game
