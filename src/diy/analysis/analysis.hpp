#pragma once

#include <vector>

#include "diy/analysis/analysis_data.hpp"

namespace game {

/// Finds the onsets of one band, by spectral flux against an adaptive threshold. Each stage trails the newest frame:
/// the flux by 10 frames, the onsets by 20, and their ranks and the envelope by 100.
class Analysis {
public:
    static constexpr int kFluxLag = 10;

    /// `data.magnitude` holds the band's magnitude in every frame. The analysis fills in the rest.
    explicit Analysis(AnalysisData& data);

    /// Call it for every frame, in order.
    void Analyze(int frame);

private:
    /// The last two peaks, or the last two troughs, of the smoothed magnitude.
    struct Extremes {
        int older = 0;
        int newer = 0;
    };

    void Smooth(int frame);
    void PickPeak(int frame);
    float Threshold(int frame) const;
    void Rank(int frame);
    void TraceEnvelope(int frame);
    void FillEnvelope(int start, int end);
    float LineThrough(Extremes extremes, int frame) const;

    AnalysisData& m_data;
    int m_totalFrames;
    std::vector<int> m_onsetIndices;
    Extremes m_troughs;
    Extremes m_peaks;
};

}  // namespace game
