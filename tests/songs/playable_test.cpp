/*
 * Checks the rules that make a chart playable, and which charts kill a rider who never steers.
 * Level puts two bars under test between a fixed first and last one, so they begin at 2000 and
 * 4000 ms. Most expectations look for one message among the faults found, as a single breach may
 * cause several.
 */
#include "songs/chart/playable.hpp"

#include <gmock/gmock.h>

#include "songs/chart/steering.hpp"
#include "songs/score/level.hpp"

namespace songs {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Far more than the level needs, so that a missing run-out never adds a fault of its own.
constexpr double kLongAudioSeconds = 60;

/// Four bars of two seconds. The two given ones follow an open channel and must leave one open.
Chart Level(const std::string& road, const std::string& items = ". | .") {
    const Section section{.bars = 4, .road = "[ |" + road + "| . . . ]", .items = ". |" + items + "| . . M M"};
    return LayOutLevel({.tempo = 120, .sections = {section}});
}

TEST(SongsPlayable, EachRuleCatchesItsOwnBreach) {
    struct Case {
        const char *road, *items, *fault;
    };
    // The signs of a bar share its 2000 ms evenly, which gives the times expected here. In the
    // first case four signs last 500 ms each: the road ends at 2000 and starts again at 3500, a
    // hop of 1500 ms. In the second, sixteen signs last 125 ms each.
    for (const auto& [road, items, fault] : std::initializer_list<Case>{
             {"] . . [ | .", ". | .", "2000 ms: a hop of 1500 ms"},
             {"] [ . . . . . . . . . . . . . . | .", ". | .", "2000 ms: a hop of 125 ms"},
             {"] [5 | .", ". | .", "2000 ms: a rise of 2.5"},
             {"] . . [ | .", ". M . . | .", "2500 ms: a row lies outside every piece"},
             {"M . | .", ". | .", "2000 ms: a piece starts inside another"},
             {"= | [2", ". M M . | .", "4000 ms: a linked piece lies between plain channels"},
             {"= | [", ". M L . | .", "3000 ms: bars and curves carry items in the middle only"},
             {"] { | } [", ". . . M | .", "3500 ms: an item lies between two lanes"},
             {"] { | } [1", ". | .", "4000 ms: the hop off two lanes must not rise"},
             {". | .", ".H. | .", "2000 ms: a side item stands in the middle"},
             {". | .", "XZZ | .", "2000 ms: no lane is free"},
             {"] [ | .", ". . . . . X.. . . | .", "3250 ms: an obstacle is too near"},
             {". | .", "XhX hX. . . | .", "2500 ms: more than four items"},
             {". | .", "L R . . . . . . | M", "2250 ms: no finger gets there"},
             {". | .", "hX. M . . . . . . | M", "2250 ms: no finger gets there"},
             {"] L ~ . [ . . . | .", ". | .", "2500 ms: no finger gets there"},
             {"] { . . | } [", ". . L R | .", "3500 ms: no finger gets there"},
         }) {
        EXPECT_THAT(FindFaults(Level(road, items), kLongAudioSeconds), Contains(HasSubstr(fault))) << road << items;
    }
}

TEST(SongsPlayable, ALevelAtTheLimitsPassesButNeedsItsStarsAndItsRunOut) {
    Chart chart = Level("] M4 R . L . . . | [ . . .", ". | . hX. . R");
    ASSERT_EQ(chart.back().timeMs, 7500);
    // The last row is at 7.5 seconds, so 11.5 leaves a run-out of 4 seconds, which passes, and
    // 11.4 leaves 3.9, which does not. Going through text and back also shows that the format
    // loses nothing the rules depend on.
    EXPECT_THAT(FindFaults(ParseChart(FormatChart(chart)), 11.5), IsEmpty());
    EXPECT_THAT(FindFaults(chart, 11.4), Contains(HasSubstr("the music ends before")));

    // The same chart passed with this length of music, so the lost star alone accounts for the
    // fault.
    chart.back().star = false;
    EXPECT_THAT(FindFaults(chart, 11.5), Contains(HasSubstr("exactly three stars")));
    EXPECT_THAT(FindFaults({}, 11.5), Contains("the chart has no piece"));
}

TEST(SongsPlayable, AnIdleRiderDiesOnlyWhereTheMiddleIsSureToKill) {
    // The second of three letters is the middle. W or Z there does not make death certain, whereas
    // the X in the last case does.
    EXPECT_FALSE(KillsAnIdleRider(Level("] r ~ .oo | [", ". | . XWX ZZ. .")));
    EXPECT_TRUE(KillsAnIdleRider(Level("] R [ . | .")));
    EXPECT_TRUE(KillsAnIdleRider(Level("] oo [ . | .")));
    EXPECT_TRUE(KillsAnIdleRider(Level(". | .", ".X. | .")));
}

}  // namespace
}  // namespace songs
