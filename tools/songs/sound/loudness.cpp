/*
 * Measures how loud a recording is and holds its peaks under a ceiling. Loudness weights the
 * sound, averages its power over overlapping blocks and gates the quiet ones out, while Limit
 * works out its gains backwards and then applies them forwards.
 */
#include "songs/sound/loudness.hpp"

#include <algorithm>
#include <numeric>

#include "songs/sound/filter.hpp"
#include "songs/text.hpp"

namespace songs {
namespace {

constexpr size_t kHopFrames = kSampleRate / 10;
constexpr size_t kHopsPerBlock = 4;

/// The mean power of each tenth of a second, weighted as the ear hears it.
std::vector<double> HopPowers(const Audio& audio) {
    const float shelf = Gain(4);
    const float shelfMiddle = std::sqrt(shelf);
    Filter head(1682), rumble(38.1, 0.5f);
    // A remainder shorter than a tenth of a second is not measured.
    std::vector<double> powers(audio.size() / kHopFrames);
    for (size_t i = 0; i < powers.size() * kHopFrames; ++i) {
        const auto [low, band, high] = head(audio[i]);
        const Frame heard = rumble(low + band * shelfMiddle + high * shelf).high;
        powers[i / kHopFrames] += (double{heard.left} * heard.left + double{heard.right} * heard.right) / kHopFrames;
    }
    return powers;
}

double MeanAbove(std::vector<double> powers, double gate) {
    std::erase_if(powers, [&](double power) { return power <= gate; });
    if (powers.empty()) Fail("it is silent");
    return std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size());
}

}  // namespace

double Loudness(const Audio& audio) {
    constexpr double kSilence = 1e-7;
    constexpr double kRelativeGate = 0.1;
    const auto hops = HopPowers(audio);
    std::vector<double> blocks;
    // Blocks of four hops start one hop apart, so ten hops give seven blocks. Audio under 0.4 s
    // gives none, and MeanAbove then fails as it does for silence.
    for (size_t i = kHopsPerBlock; i <= hops.size(); ++i) {
        blocks.push_back(std::accumulate(hops.begin() + (i - kHopsPerBlock), hops.begin() + i, 0.0) / kHopsPerBlock);
    }
    // The inner mean leaves out silence and sets the outer gate, 10 dB below itself.
    return -0.691 + 10 * std::log10(MeanAbove(blocks, kRelativeGate * MeanAbove(blocks, kSilence)));
}

void Limit(Audio& audio, double ceilingDb) {
    constexpr float kAttackPerFrame = 1 / (0.004f * kSampleRate);
    constexpr float kReleasePerFrame = 1 / (0.15f * kSampleRate);
    const float ceiling = Gain(ceilingDb);
    std::vector<float> gains(audio.size() + 1, 1);
    // Runs backwards so that the gain starts falling before a peak: to reach 0.5 it begins about
    // 88 frames, or 2 ms, ahead. The extra last entry gives the final frame a neighbour.
    for (size_t i = audio.size(); i-- > 0;) {
        gains[i] = std::min(ceiling / std::max(audio[i].Peak(), ceiling), gains[i + 1] + kAttackPerFrame);
    }
    float gain = 1;
    for (size_t i = 0; i < audio.size(); ++i) {
        // Recovers slowly but never rises above gains[i], which keeps each frame under the
        // ceiling.
        gain = std::min(gains[i], gain + kReleasePerFrame);
        audio[i] = audio[i] * gain;
    }
}

}  // namespace songs
