/*
 * Renders short sound effects from a YAML file. Each effect layers phrases played by the sampler
 * and, if asked for, a whoosh, then gets reverb, a fade and its final peak. One Sampler serves the
 * whole file, so the sound font is loaded once.
 */
#include "songs/sound/sound_effects.hpp"

#include <algorithm>

#include "songs/score/map_reader.hpp"
#include "songs/sound/ambience.hpp"
#include "songs/sound/sampler.hpp"

namespace songs {
namespace {

struct Effect {
    double seconds = 0.5;
    double barSeconds = 0.25;
    double peakDb = -12;
    double reverb = 0.15;
    Lines notes;                 ///< One bar for each sound.
    std::vector<double> whoosh;  ///< Seconds, the first pitch and the last.
};

Effect ReadEffect(const YAML::Node& node) {
    Effect effect;
    MapReader read(node);
    read("seconds", effect.seconds)("bar", effect.barSeconds)("peak", effect.peakDb)("reverb", effect.reverb);
    read("notes", effect.notes)("whoosh", effect.whoosh).Finish();
    return effect;
}

// Scales by the highest peak of either ear: a peak of 0.5 brought to -12 dB is multiplied by about
// 0.5. The silence check keeps the division from blowing up noise or dividing by zero.
Audio WithPeak(Audio audio, double peakDb) {
    const float peak = std::ranges::max(audio, {}, &Frame::Peak).Peak();
    if (peak < Gain(-80)) Fail("a layer of an effect is silent");
    Amplify(audio, Gain(peakDb) / peak);
    return audio;
}

Track Phrase(const std::string& sound, const std::string& bar, double barSeconds) {
    // A bar of 0.25 s has 192 ticks of about 1.3 ms, so each of four signs lasts 62.5 ms. Notes
    // joined by "+" sound together.
    const double tickSeconds = barSeconds / kTicksPerBar;
    Track track{{sound}};
    for (const Step& step : ReadSteps(bar, 1)) {
        for (const auto& note : Split(step.sign, "+")) {
            track.notes.push_back({step.tick * tickSeconds, (step.tick + step.length) * tickSeconds, ReadPitch(note)});
        }
    }
    return track;
}

Audio Render(const Effect& effect, Sampler& sampler) {
    Audio mix(Frames(effect.seconds));
    for (const auto& [sound, bar] : effect.notes) {
        MixInto(mix, WithPeak(sampler.Play(Phrase(sound, bar, effect.barSeconds), effect.seconds), 0));
    }
    if (const auto& whoosh = effect.whoosh; !whoosh.empty()) {
        // at() throws if fewer than three numbers are given.
        MixInto(mix, WithPeak(Whoosh(whoosh.at(0), whoosh.at(1), whoosh.at(2), 0.15), -3));
    }
    MixInto(mix, Reverb(mix, 1), static_cast<float>(effect.reverb));
    FadeOut(mix, effect.seconds / 3);
    // The peak is set last, since the layers, the reverb and the fade have each changed it.
    return WithPeak(mix, effect.peakDb);
}

}  // namespace

std::map<std::string, Audio> RenderEffects(const std::string& path) {
    Sampler sampler;
    std::map<std::string, Audio> effects;
    for (const auto& entry : YAML::LoadFile(path)) {
        effects[entry.first.Scalar()] = Render(ReadEffect(entry.second), sampler);
    }
    return effects;
}

}  // namespace songs
