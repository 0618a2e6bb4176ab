/*
 * Analyses a whole song in two passes. The first decodes the clip and sums each band's part of
 * every spectrum; the second walks the frames in order and derives flux, onsets, beats and changes
 * from those sums. The first must be complete, because `Analysis` sizes its results by the number
 * of magnitudes.
 */
#include "diy/analysis/analyse_song.hpp"

#include "diy/analysis/analysis.hpp"
#include "diy/analysis/diy_util.hpp"
#include "diy/analysis/spectrum_reader.hpp"

namespace game {
namespace {

/// This comes first, because only the end of the decoding tells how many frames there are.
DIYSongData MeasureBands(const AudioClipPtr& clip, const AnalysisOptions& options,
                         const BackgroundJob::StopFlag& stop) {
    DIYSongData song{.name = clip->Name(), .analyses = options.bands};
    SpectrumReader reader(clip);
    for (const auto* spectrum = reader.Next(); spectrum && !stop; spectrum = reader.Next()) {
        for (AnalysisData& band : song.analyses)
            band.magnitude.push_back(DIYUtil::Sum(*spectrum, band.start, band.end));
        ++song.length;
    }
    song.sampleFrames = reader.DecodedFrames();
    return song;
}

}  // namespace

std::optional<DIYSongData> AnalyseSong(const AudioClipPtr& clip, const AnalysisOptions& options,
                                       const BackgroundJob::StopFlag& stop) {
    DIYSongData song = MeasureBands(clip, options, stop);
    song.beatTracker = BeatTracker(FrameLength(clip->SampleRate()));
    // These write into `song.analyses`, which must not grow or move while they are in use.
    std::vector<Analysis> analyses(song.analyses.begin(), song.analyses.end());
    // This needs at least one band in the options.
    const AnalysisData& all = song.analyses.front();

    for (int frame = 0; frame < song.length && !stop; ++frame) {
        for (Analysis& analysis : analyses) analysis.Analyze(frame);
        // `Analyze` fills the flux `kFluxLag` frames behind, so there is none to track before
        // that.
        if (options.calculateTempo && frame >= Analysis::kFluxLag) {
            song.beatTracker.TrackBeat(all.flux[frame - Analysis::kFluxLag]);
        }
        song.segmenter.DetectChanges(all, frame - Segmenter::kLag);
    }
    // A stop in either pass ends here, and the partial result is dropped.
    if (stop) return std::nullopt;

    song.beatTracker.FillStart();
    song.beatTracker.FillEnd(song.length);
    return song;
}

}  // namespace game
