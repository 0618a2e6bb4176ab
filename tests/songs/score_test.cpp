/*
 * Writes small scores as YAML, loads them and checks the notes performed, the level laid out along
 * them and the messages for slips. Load puts the same three lines before each text, and Pitches
 * builds a score of one bar on top of it and answers the pitches in playing order, with C4 as 60.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "songs/score/level.hpp"
#include "songs/score/performance.hpp"
#include "support/engine.hpp"

namespace songs {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Score Load(const std::string& yaml) {
    const std::string path = support::TemporaryFolder() + "/tune.yaml";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(path) << "tempo: 120\nkey: A minor\nparts: {keys: {around: C4, gate: 1}}\n" << yaml;
    return Score::Load(path);
}

std::vector<int> Pitches(const std::string& chords, const std::string& pattern) {
    // Without the quotes, the comma in a pattern like "5, 8" would end the entry.
    const auto tracks = Perform(
        Load("patterns: {p: '" + pattern + "'}\nsections: [{bars: 1, chords: '" + chords + "', play: {keys: p}}]"));
    std::vector<int> pitches;
    for (const Note& note : tracks.at("keys").notes) pitches.push_back(note.pitch);
    return pitches;
}

TEST(SongsScore, PatternsFollowTheChords) {
    EXPECT_THAT(Pitches("C", "Bb3 C4+F#4!"), ElementsAre(58, 60, 66));
    // Both 1 and 3 give the E at 64: it is the bass of C/E and the third of C. The 8 lies an
    // octave above, at 76.
    EXPECT_THAT(Pitches("C/E", "1 3 5, 8"), ElementsAre(64, 64, 55, 76));
    // G-C-E moves to A-C-F, rather than in parallel from root to root.
    EXPECT_THAT(Pitches("C F", "x x"), ElementsAre(55, 60, 64, 57, 60, 65));
    // The step below A is the chord's own G sharp, and otherwise the key's G.
    EXPECT_THAT(Pitches("E7 Am", "n 1"), ElementsAre(56, 57));
    EXPECT_THAT(Pitches("F Am", "n 1"), ElementsAre(55, 57));
    // Held over the change, the second note anticipates D.
    EXPECT_THAT(Pitches("C Dm", "1 . . 1 - . . ."), ElementsAre(60, 62));
}

TEST(SongsScore, SwingMovesTheLevelWithTheMusicAndARowOffTheNotesIsAFault) {
    const Score score = Load(R"(
swing: 0.75
swungNote: 8
patterns: {p: A4 A4 - - . . . .}
sections:
  - {name: verse, bars: 1, chords: Am, play: {keys: p}, road: "[", items: . M . . . . . .}
  - {name: again, like: verse, road: ". ]"}
)");
    const Note swung = Perform(score).at("keys").notes[3];
    // Eight signs share two seconds, so the second note of bar two would start at 2.25. Swing puts
    // it at 0.75 of its half-second pair: 2 + 0.375. The end at 3 is on a beat and does not move.
    EXPECT_DOUBLE_EQ(swung.start, 2.375);
    EXPECT_DOUBLE_EQ(swung.end, 3);

    const Chart chart = LayOutLevel(score);
    EXPECT_EQ(chart[2].timeMs, 2375);
    // The road sign in the middle of the bar falls where the note ends and none begins.
    EXPECT_THAT(FindLevelFaults(score, chart), Contains("again, bar 1, 3000 ms: no note begins here"));
    EXPECT_THAT(FindLevelFaults(score, chart), Contains(HasSubstr("no note begins")).Times(1));
}

TEST(SongsScore, SlipsAreNamed) {
    const auto fails = [](const char* text) { return ThrowsMessage<std::runtime_error>(HasSubstr(text)); };
    EXPECT_THAT([] { Load("sections: [{chrods: C}]"); }, fails("line 4: 'chrods'"));
    EXPECT_THAT([] { Pitches("C", "x x x x x"); }, fails("5 signs cannot share"));
    EXPECT_THAT([] { Pitches("Cmoll", "x"); }, fails("no kind of chord 'moll'"));
    EXPECT_THAT([] { ReadSteps("x | x | x", 8); }, fails("3 bars do not fit into 8"));
}

}  // namespace
}  // namespace songs
