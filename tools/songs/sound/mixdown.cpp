/*
 * Performs a score and mixes its tracks into one finished recording. The sampler plays each track
 * dry; the Desk then shapes and levels it, and adds it to the mix and to the sends for reverb and
 * echo. Master turns the sends into sound and sets the final level, so it must come after the last
 * Add, and only once, because it moves the mix out.
 */
#include "songs/sound/mixdown.hpp"

#include <algorithm>

#include "songs/sound/ambience.hpp"
#include "songs/sound/filter.hpp"
#include "songs/sound/loudness.hpp"
#include "songs/sound/sampler.hpp"
#include "songs/text.hpp"

namespace songs {
namespace {

constexpr double kLeadLufs = -22;
constexpr double kSongLufs = -16;
constexpr double kCeilingDb = -2.5;  // Vorbis overshoots by up to a decibel.
constexpr double kFadeSeconds = 1.5;
constexpr Strip kRiserStrip{.level = -13, .reverb = 0.5};

class Desk {
public:
    Desk(const Score& score, std::vector<Note> kicks)
        : m_beatSeconds(60 / score.tempo),
          m_reverbSeconds(score.reverbSeconds),
          m_kicks(std::move(kicks)),
          m_mix(Frames(score.Duration())),
          m_reverbSend(m_mix.size()),
          m_echoSend(m_mix.size()) {}

    // The loudness is measured after Shape, which alters it, and before Pump, whose dips would
    // otherwise be made up for. A strip level of -13 puts a track at -35 LUFS. The sends take the
    // pumped sound, so the room ducks with it.
    void Add(Audio audio, const Strip& strip) {
        Shape(audio, strip);
        Amplify(audio, Gain(kLeadLufs + strip.level - Loudness(audio)));
        if (strip.pump > 0) Pump(audio, strip.pump);
        MixInto(m_mix, audio);
        if (strip.reverb > 0) MixInto(m_reverbSend, audio, static_cast<float>(strip.reverb));
        if (strip.echo > 0) MixInto(m_echoSend, audio, static_cast<float>(strip.echo));
    }

    Audio Master() {
        // Echoes come three quarters of a beat apart, 0.375 s at a tempo of 120. They join the
        // reverb send before Reverb runs, so they ring in the hall too.
        const Audio echoes = Echo(m_echoSend, 0.75 * m_beatSeconds);
        MixInto(m_mix, echoes);
        MixInto(m_reverbSend, echoes, 0.4f);
        MixInto(m_mix, Reverb(m_reverbSend, m_reverbSeconds));
        FadeOut(m_mix, kFadeSeconds);
        Amplify(m_mix, Gain(kSongLufs - Loudness(m_mix)));
        // Comes last, since raising the song to its loudness can push peaks over the ceiling.
        Limit(m_mix, kCeilingDb);
        return std::move(m_mix);
    }

private:
    static void Shape(Audio& audio, const Strip& strip) {
        // A pan of -1 is hard left and 1 hard right. The centre gives both sides 0.707, so the
        // power stays the same wherever a track sits.
        const double angle = (strip.pan + 1) * std::numbers::pi / 4;
        const auto left = static_cast<float>(std::cos(angle)), right = static_cast<float>(std::sin(angle));
        Filter lowCut(strip.lowCutHz), highCut(strip.highCutHz);
        for (Frame& frame : audio) {
            frame = lowCut({frame.left * left, frame.right * right}).high;
            if (strip.highCutHz > 0) frame = highCut(frame).low;
        }
    }

    /// Dips just before each kick and swells back over most of a beat.
    void Pump(Audio& audio, double depth) const {
        const size_t dip = Frames(0.005), swell = Frames(0.6 * m_beatSeconds);
        for (const Note& kick : m_kicks) {
            // The maximum keeps the unsigned subtraction from wrapping when a kick falls within
            // the first 5 ms.
            const size_t start = std::max(Frames(kick.start), dip) - dip;
            for (size_t i = 0; i < dip + swell && start + i < audio.size(); ++i) {
                // `down` climbs to 1 at the kick and falls back to 0. With a depth of 0.5 the gain
                // is 0.5 at the kick and 0.875 halfway through the swell.
                const double down = i < dip ? 1.0 * i / dip : 1 - 1.0 * (i - dip) / swell;
                audio[start + i] = audio[start + i] * static_cast<float>(1 - depth * down * down);
            }
        }
    }

    double m_beatSeconds;
    double m_reverbSeconds;
    std::vector<Note> m_kicks;
    // The constructor sizes the sends from m_mix, so m_mix must stay declared before them.
    Audio m_mix, m_reverbSend, m_echoSend;
};

/// The noise that climbs through the last two bars of a section into the next. Empty if the song has none.
Audio Risers(const Score& score) {
    Audio risers;
    for (const Section& section : score.sections) {
        if (!section.riser) continue;
        risers.resize(Frames(score.Duration()));
        // A section shorter than two bars has its riser start with the section itself.
        const double start = score.Seconds(std::max(section.startTick, section.EndTick() - 2 * kTicksPerBar));
        MixInto(risers, Whoosh(score.Seconds(section.EndTick()) - start, 400, 7000, 0.96), 1, Frames(start));
    }
    return risers;
}

}  // namespace

Audio MixDown(const Score& score) {
    const Tracks tracks = Perform(score);
    Desk desk(score, tracks.contains("kick") ? tracks.at("kick").notes : std::vector<Note>{});
    Sampler sampler;
    std::vector<std::pair<std::string, Track>> bySound(tracks.begin(), tracks.end());
    // Brings tracks with the same sound together, so that the sampler can keep its preset from one
    // to the next.
    std::ranges::stable_sort(bySound, {}, [](const auto& each) { return each.second.part.sound; });
    for (const auto& [name, track] : bySound) {
        // Puts the track's name before the message, as in "kick: it is silent".
        try {
            desk.Add(sampler.Play(track, score.Duration()), track.part.strip);
        } catch (const std::exception& error) {
            Fail("{}: {}", name, error.what());
        }
    }
    if (Audio risers = Risers(score); !risers.empty()) desk.Add(std::move(risers), kRiserStrip);
    return desk.Master();
}

}  // namespace songs
