/*
 * Makes the hall, echo and noise sounds one frame at a time. Reverb and Echo run on Delay rings
 * that feed back into themselves and return the wet sound alone, for the caller to mix in. Their
 * results are as long as the input, so a tail that would outlast it is cut off.
 */
#include "songs/sound/ambience.hpp"

#include <array>
#include <random>

#include "songs/sound/filter.hpp"

namespace songs {
namespace {

// A ring whose oldest frame lies at m_at. Read must come before Write in a step, since Write
// replaces that frame and moves on. The length must be at least 1, and the ring gives silence
// until it has been filled once.
class Delay {
public:
    explicit Delay(size_t frames) : m_line(frames) {}

    Frame Read() const { return m_line[m_at]; }

    void Write(Frame frame) {
        m_line[m_at] = frame + kNoiseFloor;
        if (++m_at == m_line.size()) m_at = 0;
    }

    /// Smears the sound in time without colouring it.
    Frame Diffuse(Frame input) {
        constexpr float kSmear = 0.6f;
        const Frame fed = input + Read() * kSmear;
        const Frame output = Read() - fed * kSmear;
        Write(fed);
        return output;
    }

private:
    Audio m_line;
    size_t m_at = 0;
};

/// One path between the walls of the hall.
struct Path {
    Delay delay;
    float keeps = 0;
    Frame dulled;
};

Frame Swapped(Frame frame) { return {frame.right, frame.left}; }

}  // namespace

Audio Reverb(const Audio& dry, double decaySeconds) {
    constexpr float kBrightness = 0.55f;
    constexpr float kOutput = 0.4f;
    std::array diffusers{Delay(149), Delay(379), Delay(107), Delay(613)};
    std::vector<Path> paths;
    for (const size_t frames : {1031, 1327, 1523, 1871, 2129, 2503, 2903, 3407}) {
        // A trip loses its share of the 60 dB: 2129 frames last 48 ms, so with a decay of 2 s that
        // path loses about 1.45 dB a trip.
        paths.push_back({Delay(frames), Gain(-60.0 * static_cast<double>(frames) / kSampleRate / decaySeconds)});
    }

    Filter mud(220);
    Audio wet(dry.size());
    for (size_t i = 0; i < dry.size(); ++i) {
        Frame input = mud(dry[i]).high;
        for (Delay& diffuser : diffusers) input = diffuser.Diffuse(input);

        Frame sum;
        for (size_t p = 0; p < paths.size(); ++p) {
            Path& path = paths[p];
            // A one-pole low-pass: each frame moves 55% of the way to the new value, so high notes
            // die sooner than low ones.
            path.dulled += (path.delay.Read() * path.keeps - path.dulled) * kBrightness;
            sum += path.dulled;
            // Each ear hears the paths in a different phase, which makes the hall wide.
            wet[i] +=
                Frame{p & 1 ? path.dulled.left : -path.dulled.left, p & 2 ? path.dulled.right : -path.dulled.right} *
                kOutput;
        }
        // A Householder reflection scatters each path into all the others and loses no energy.
        const Frame scattered = sum * (2.0f / static_cast<float>(paths.size()));
        // Needs the sum over the paths, hence a second loop after the reading one. Swapping the
        // ears lets a sound from one side wander to the other.
        for (Path& path : paths) path.delay.Write(input + Swapped(path.dulled - scattered));
    }
    return wet;
}

Audio Echo(const Audio& dry, double delaySeconds) {
    constexpr float kFeedback = 0.45f;
    Delay line(Frames(delaySeconds));
    Filter dull(3500);
    Audio wet(dry.size());
    for (size_t i = 0; i < dry.size(); ++i) {
        wet[i] = dull(line.Read()).low;
        // The input enters on the left alone and each trip swaps sides, so the first repeat is on
        // the left and the second on the right at 0.45 of it.
        line.Write(Frame{(dry[i].left + dry[i].right) / 2, 0} + Swapped(wet[i]) * kFeedback);
    }
    return wet;
}

Audio Whoosh(double seconds, double fromHz, double toHz, double crest) {
    // Seeded by default, so equal arguments give the same noise on each call.
    std::minstd_rand random;
    const auto noise = [&] { return 2 * static_cast<float>(random()) / static_cast<float>(random.max()) - 1; };
    Filter filter(fromHz, 2);
    Audio audio(Frames(seconds));
    for (size_t i = 0; i < audio.size(); ++i) {
        const double along = static_cast<double>(i) / static_cast<double>(audio.size());
        const double swell = along < crest ? along / crest : (1 - along) / (1 - crest);
        // Glides by equal ratios in equal times: from 400 to 7000 Hz, the halfway point is about
        // 1673 Hz.
        filter.Tune(fromHz * std::pow(toHz / fromHz, along));
        audio[i] = filter({noise(), noise()}).band * static_cast<float>(swell * swell);
    }
    return audio;
}

}  // namespace songs
