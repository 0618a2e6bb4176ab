/*
 * Plays a score: patterns, chords and grooves go in, and a track of timed notes comes out for each
 * part and each drum used. The chords of all sections are laid on one line of ticks first, because
 * a note may look ahead to a chord of the next section. Play then goes through the sections in
 * order, and each part's last voicing is kept between them so that its chords move smoothly. Ticks
 * become seconds only through Score::Seconds, as they do for the level.
 */
#include "songs/score/performance.hpp"

#include <algorithm>
#include <cctype>
#include <random>

#include "songs/score/drum_kit.hpp"
#include "songs/text.hpp"

namespace songs {
namespace {

constexpr int kEighth = kTicksPerBeat / 2;
constexpr int kAccent = 118;
constexpr int kPlain = 100;
constexpr int kGhost = 66;
const std::map<std::string, int> kStrokes{{"X", kAccent}, {"x", kPlain}, {"o", kGhost}};

class Performer {
public:
    explicit Performer(const Score& score) : m_score(score) {
        for (const Section& section : score.sections) {
            for (const Step& step : ReadSteps(section.chords, section.bars)) {
                m_chords[section.startTick + step.tick] = Chord::Read(step.sign);
            }
        }
        // ChordAt steps back from the first later chord, so there must be one at tick 0. A section
        // without chords goes on with the last one before it.
        if (!m_chords.contains(0)) Fail("the song must begin with a chord");
    }

    Tracks Play() {
        for (const Section& section : m_score.sections) {
            for (const auto& [part, pattern] : section.play) PlayPattern(section, part, pattern);
            // A fill takes one bar off the groove: with 8 bars, the groove plays bars 0 to 6 and
            // the fill bar 7.
            const int grooveBars = section.bars - !section.fill.empty();
            PlayGroove(section, section.groove, 0, grooveBars);
            PlayGroove(section, section.fill, grooveBars, section.bars);
            if (section.crash) Strike("crash", section.startTick, kAccent * section.energy);
        }
        // Gives the tracks away, so a Performer plays once.
        return std::move(m_tracks);
    }

private:
    void PlayPattern(const Section& section, const std::string& name, const std::string& pattern) {
        const Part& part = Lookup(m_score.parts, name, "part");
        Track& track = m_tracks[name];
        track.part = part;
        for (Step step : ReadSteps(Lookup(m_score.patterns, pattern, "pattern"), section.bars)) {
            step.tick += section.startTick;
            const int force = step.sign.ends_with('!') ? kAccent : step.sign.ends_with('?') ? kGhost : kPlain;
            if (force != kPlain) step.sign.pop_back();

            double start = m_score.Seconds(step.tick);
            const double end = start + (m_score.Seconds(step.tick + step.length) - start) * part.gate;
            for (const auto& sign : Split(step.sign, "+")) {
                for (const int pitch : Pitches(sign, step, part, m_voicings[name])) {
                    // A strum must not push a note past its own end: with 30 ms between notes and
                    // an end at 0.1 s, the starts are 0, 0.03, 0.06 and 0.09, and a fifth note
                    // would also start at 0.09. The transposition comes last, so chords, key and
                    // voicings stay as written.
                    track.notes.push_back({std::min(start, end - 0.01), end, pitch + section.transpose,
                                           Velocity(force * section.energy, step.tick)});
                    start += part.strumMs / 1000;
                }
            }
        }
    }

    std::vector<int> Pitches(const std::string& sign, const Step& step, const Part& part, std::vector<int>& voicing) {
        if (std::isupper(sign[0])) return {ReadPitch(sign) + part.shift};

        // A note held over a change from the eighth before it anticipates the new chord.
        const Chord& chord = ChordAt(step.tick + std::min(step.length - 1, kEighth));
        if (std::isdigit(sign[0])) {
            // A comma drops the degree an octave, and stoi stops before it: "5," is degree 5, 12
            // semitones lower.
            return {chord.Degree(std::stoi(sign), part.around, m_score.key) - (sign.ends_with(',') ? kOctave : 0)};
        }
        if (sign == "n") {
            // Leads into the bass of the chord that sounds when this step ends: by a semitone from
            // below if the present chord holds that pitch, otherwise from the next tone down in
            // the key. From G7 to a C at 36 it plays 35.
            const int goal = Nearest(ChordAt(step.tick + step.length).bass, part.around);
            return {chord.Holds(goal - 1) ? goal - 1 : m_score.key.Walk(goal, -1)};
        }

        // Written back to the caller's entry for this part, where the next chord finds it as the
        // one to move from.
        voicing = chord.Voice(part.around, voicing);
        if (sign == "x") return voicing;
        if (sign.size() != 1 || sign[0] < 'a' || sign[0] > 'h') Fail("'{}' is no note", sign);
        const size_t voice = sign[0] - 'a';
        // Letters beyond the voices start again an octave higher: over 55, 60, 64, "d" is 67.
        return {voicing[voice % voicing.size()] + static_cast<int>(voice / voicing.size()) * kOctave};
    }

    void PlayGroove(const Section& section, const std::string& groove, int fromBar, int toBar) {
        if (groove.empty()) return;
        for (const auto& [drum, line] : Lookup(m_score.grooves, groove, "groove")) {
            // The line is laid over the whole section and then cut to the bars asked for, so a
            // fill of several bars sounds only the one that falls on the last bar.
            for (const Step& step : ReadSteps(line, section.bars, Signs::Letters)) {
                if (step.tick < fromBar * kTicksPerBar || step.tick >= toBar * kTicksPerBar) continue;
                Strike(drum, section.startTick + step.tick, Lookup(kStrokes, step.sign, "stroke") * section.energy);
            }
        }
    }

    void Strike(const std::string& name, int tick, double force) {
        const Drum& drum = Lookup(kDrums, name, "drum");
        Track& track = m_tracks[name];
        // Set afresh at each stroke, so that drumLevel is added once and does not pile up.
        track.part = {m_score.kit, drum.strip};
        track.part.strip.level += m_score.drumLevel;
        // The next stroke in the score would choke an open hi-hat; on a track of its own it is let go instead.
        const int ring = name == "open" ? kEighth : kTicksPerBar;
        track.notes.push_back({m_score.Seconds(tick), m_score.Seconds(tick + ring), drum.pitch, Velocity(force, tick)});
    }

    const Chord& ChordAt(int tick) const { return std::prev(m_chords.upper_bound(tick))->second; }

    /// A player leans on the beat, and never plays two notes quite alike.
    int Velocity(double force, int tick) {
        // An accent of 118 on the beat ends between 118 and 124, a ghost note of 66 off the
        // eighths between 58 and 64. The lower limit is 1 because MIDI takes a note of velocity 0
        // as its end.
        const int lean = tick % kTicksPerBeat == 0 ? 3 : tick % kEighth == 0 ? 0 : -5;
        const int chance = static_cast<int>(m_random() % 7) - 3;
        return std::clamp(static_cast<int>(force) + lean + chance, 1, 127);
    }

    const Score& m_score;
    std::map<int, Chord> m_chords;
    std::map<std::string, std::vector<int>> m_voicings;
    // Starts from its fixed default seed, so the same score gives the same velocities on each run;
    // a note added early changes the chance of those after it.
    std::minstd_rand m_random;
    Tracks m_tracks;
};

}  // namespace

Tracks Perform(const Score& score) { return Performer(score).Play(); }

}  // namespace songs
