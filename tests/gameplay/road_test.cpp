#include <gmock/gmock.h>

#include "engine/core/resources.hpp"
#include "engine/render/renderer.hpp"
#include "framework/tables/ring_data.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "gameplay/road/chart.hpp"
#include "gameplay/road/discs.hpp"
#include "gameplay/road/triggers/dead_box_action.hpp"
#include "gameplay/road/triggers/end_road_action.hpp"
#include "gameplay/road/water_channels.hpp"
#include "gameplay/run/run_mode.hpp"
#include "level_fixture.hpp"

namespace game {
namespace {

/// Each piece as its kind and the times of its rows.
std::string Grouped(const std::string& lines) {
    std::string text;
    for (const Chart::Piece& piece : Chart::GroupIntoPieces(Chart::Read(ChartText(lines)))) {
        text += "[" + std::to_string(piece.type) + ":";
        for (const auto& row : piece.rows) text += " " + std::to_string(static_cast<int>(row->StartTime));
        text += "]";
    }
    return text;
}

TEST(LevelChart, RowsGroupIntoPiecesAndBrokenGroupsAreLeftOut) {
    const std::pair<const char*, const char*> cases[] = {
        {"1¦2¦single\n2¦1¦start\n3¦1\n4¦1¦end\n5¦1\n6¦2¦single", "[2: 1][1: 2 3 4][2: 6]"},
        {"1¦1¦start\n2¦1¦end\n3¦5¦start\n4¦5¦end\n5¦1¦start\n6¦1¦end", "[1: 1 2][5: 2 3 4 5][1: 5 6]"},
        {"1¦5¦start\n2¦5¦end", "[5: 0 1 2]"},
        {"1¦1¦end\n2¦1¦start\n3¦1¦start\n4¦1¦end\n5¦1¦start", "[1: 3 4]"},
        {"1¦1¦start\n2¦2¦single\n3¦1¦end", "[2: 2]"},
        {"1¦0¦single\n2¦9¦start\n3¦9¦end\n4¦8¦single", "[8: 4]"},
    };
    for (const auto& [lines, pieces] : cases) EXPECT_EQ(Grouped(lines), pieces) << lines;
}

TEST(LevelChart, OnlyAChartWithAPieceIsPlayable) {
    EXPECT_TRUE(Chart::IsPlayable(ChartText("1¦1¦single")));
    EXPECT_FALSE(Chart::IsPlayable(""));
    for (const char* lines : {"", "1¦1¦start", "1¦1¦single\nsoon¦1¦single"}) {
        EXPECT_FALSE(Chart::IsPlayable(ChartText(lines))) << lines;
    }
}

/// Every row of a chart must be one that the builders can play: the reason names the first that is not.
TEST(LevelChart, AChartIsCheckedRowByRowBeforeALevelIsBuiltOfIt) {
    const auto problemOf = [](const std::string& rows) {
        const std::string text = support::TableText("StartTime¦Type¦StartEnd¦Line1¦Line2¦Sound\n" + rows);
        return Chart::Problem(text).value_or("none");
    };
    const std::pair<const char*, const char*> cases[] = {
        {"0¦1¦start\n1000¦1¦¦1001¦¦heart\n1000¦1¦end¦¦1002", "none"},
        {"0¦1¦start\n2000¦1\n1000¦1¦end",
         "row 3 (1000 ms) cannot be played: it comes before the row above, at 2000 ms"},
        {"-1¦1¦single", "row 1 (-1 ms) cannot be played: its time is not a time of the song"},
        {"3600001¦1¦single", "its time is not a time of the song"},
        {"0¦1¦start\n1000¦0¦end", "row 2 (1000 ms) cannot be played: its road kind 0 is unknown"},
        {"0¦1¦start\n1000¦99¦end", "its road kind 99 is unknown"},
        {"0¦1¦start\n1000¦1¦end¦¦777", "its item 777 is unknown"},
        {"0¦1¦start\n1000¦1¦end¦¦¦thunder_clap", "its sound \"thunder_clap\" is unknown"},
        {"0¦1¦start\nsoon¦1¦end", "it has no rows, or a cell that is not of its column's kind"},
        {"", "it has no rows, or a cell that is not of its column's kind"},
        {"0¦1¦start", "it makes no road"},
    };
    for (const auto& [rows, problem] : cases) EXPECT_THAT(problemOf(rows), testing::EndsWith(problem)) << rows;

    // Without its column of times, every row would be at 0 and in order.
    EXPECT_EQ(Chart::Problem(support::TableText("Time¦Type¦StartEnd\n0¦1¦start\n1000¦1¦end")),
              "it has no column StartTime");
}

/// A chart from the server must be laid out whole: its rows would otherwise read as notes at 0 ms or without items.
TEST(LevelChart, AChartFromTheServerMustBeLaidOutWhole) {
    const std::pair<const char*, const char*> cases[] = {
        {"StartTime¦Type¦StartEnd\n0¦1¦start\n1000¦1¦end¦\n", "none"},
        {"StartTime¦Type¦StartEnd\n0¦1¦start\n1000¦1\n", "line 4 has 2 cells for 3 names"},
        {"StartTime¦Type¦StartEnd\n0¦1¦start¦7\n", "line 3 has more cells than names"},
        {"Time¦Type¦StartEnd\n0¦1¦start\n", "it has no column StartTime"},
        {"StartTime¦Type¦StartEnd\n0¦1¦d\xE9"
         "but\n",
         "it is not UTF-8 text"},
    };
    for (const auto& [lines, problem] : cases) {
        EXPECT_THAT(Chart::LayoutProblem(support::TableText(lines)).value_or("none"), testing::StartsWith(problem))
            << lines;
    }
}

TEST(LevelChart, AChartOfTheOlderLayoutIsCheckedLikewise) {
    using support::RingRow;
    const struct {
        std::vector<RingData> rows;
        const char* problem;
    } cases[] = {
        {{RingRow(3, 2000, 0), RingRow(1, 0, 4444, 1101), RingRow(2, 5000, 0)}, "none"},
        {{RingRow(3, 2000, 0), RingRow(1, 0, 1500), RingRow(2, 5000, 0)},
         "row 2 (1500 ms) cannot be played: it comes before"},
        {{RingRow(3, -20, 0)}, "its time is not a time of the song"},
        {{RingRow(1, 0, 10), RingRow(4, 0, 20)}, "its type 4 is unknown"},
        {{RingRow(0, 0, 10)}, "its type 0 is unknown"},
        {{RingRow(1, 0, 10, 1234)}, "its code 1234 is unknown"},
        {{RingRow(1, 0, 10, 10000)}, "its code 10000 is unknown"},
    };
    for (const auto& [rows, problem] : cases) {
        EXPECT_THAT(RingData::ChartProblem(rows).value_or("none"), testing::HasSubstr(problem)) << problem;
    }
}

TEST(LevelChart, EveryShippedChartPassesTheChecks) {
    support::UseBuiltInTables();
    const auto& songs = SongDataManager::Instance().GetAllItem();
    ASSERT_FALSE(songs.empty());
    size_t olderCharts = 0;
    for (const auto& song : songs) {
        const auto chart = Resources::Read("Notes/" + song->Note);
        ASSERT_TRUE(chart) << song->Note;
        EXPECT_EQ(Chart::Problem(*chart), std::nullopt) << song->Note;
        EXPECT_EQ(Chart::LayoutProblem(*chart), std::nullopt) << song->Note;
        const auto older = Resources::Read("Notes/Ball/" + song->Note + ".txt");
        if (!older) continue;
        EXPECT_EQ(RingData::ChartProblem(*older), std::nullopt) << song->Note;
        EXPECT_EQ(Chart::LayoutProblem(*older), std::nullopt) << song->Note;
        ++olderCharts;
    }
    EXPECT_GT(olderCharts, 0u);
}

using LevelRoad = LevelFixture;

TEST_F(LevelRoad, AKindWithNoTemplateFailsTheLoadBackToTheSongList) {
    Load("0¦1¦start\n1000¦1¦end");
    const auto channel = RoadDataManager::Instance().GetAllItem().front();
    const std::string shipped = std::exchange(channel->path, "");
    Manager().InitCurrentSongData(Manager().CurrentSongData());
    driver->Play("until \"HintBoxWnd/Content[text=This song can't be loaded right now.]\"\nuntil SongListWnd");
    EXPECT_FALSE(QV::RoadManager::Instance().GenerateComplete);
    EXPECT_FALSE(Manager().CompleteInitMp3);
    channel->path = shipped;
}

TEST_F(LevelRoad, EachLongKindSpansItsNotes) {
    Load(R"(0¦1¦start¦1
1000¦1¦end¦1
2000¦1¦start¦2
3000¦1¦end¦2
3500¦5¦start¦2
4000¦5¦end¦2
4500¦1¦start¦2
5000¦1¦end¦2
5500¦8¦start¦2
6000¦8¦end¦2
6500¦1¦start¦2
7000¦1¦end¦2
7500¦7¦start¦1
8500¦7¦end¦1
9000¦1¦start¦0
9500¦1¦end¦0)");

    // All of it lies one unit forward. An end box at 0 is one that launches nothing.
    const struct {
        float y, z, length, endBoxZ;
    } spans[] = {{1, -9, 21, 11}, {2, 20, 12, 0}, {2, 31, 15, 46}, {2, 45, 7, 0},
                 {2, 52, 13, 0},  {2, 65, 7, 71}, {1, 75, 12, 86}, {0, 90, 16, 106}};
    ASSERT_EQ(QV::RoadManager::Instance().AllRoadList.size(), std::size(spans));
    for (size_t index = 0; const auto& [y, z, length, endBoxZ] : spans) {
        SCOPED_TRACE(index);
        const RoadObj& piece = Piece(index++);
        EXPECT_TRUE(IsAt(piece.Object(), {0, y, z}));
        EXPECT_NEAR(piece.Object().LocalScale().z, length, 0.001);
        if (endBoxZ == 0) {
            EXPECT_FALSE(piece.EndBox->ActiveSelf() && piece.EndBox->Get<EndRoadAction>());
        } else {
            EXPECT_TRUE(IsAt(*piece.EndBox, {0, y, endBoxZ}));
            EXPECT_NEAR(piece.EndBox->WorldScale().z, 1, 0.001);
        }
    }
    EXPECT_EQ(Piece(0).EndBox->ChildCount(), 1) << "a ramp before a climb";
    EXPECT_EQ(Piece(5).EndBox->ChildCount(), 0);
    EXPECT_EQ(GameController::Instance().SongEndTime, 9500);
}

TEST_F(LevelRoad, ACurveCarriesItsItemsAlongItsSway) {
    // The curve lasts from 1900 to 5900 ms, so its items stand a quarter and a half of the way along.
    Load("0¦1¦single\n2000¦6¦start¦1\n2900¦6¦¦1¦0¦1001\n3900¦6¦¦1¦0¦0¦1001\n5800¦6¦end¦1\n6500¦1¦single");
    EXPECT_TRUE(IsAt(Piece(1).Object(), {0, 1, 20}));
    EXPECT_TRUE(IsAt(*Piece(1).EndBox, {0, 1, 60}));
    EXPECT_TRUE(IsAt(Item(0).Object(), {0.55f, 1.1f, 30}));
    EXPECT_TRUE(IsAt(Item(1).Object(), {1, 1.1f, 40}));

    // Its trim repeats once every 36 units of its 40.
    const Renderer& curve = Piece(1).Object().Require("model").Require<Renderer>();
    EXPECT_NEAR(curve.SharedMaterial(1)->TextureScale().x, 40.0f / 36, 1e-4);
    EXPECT_EQ(curve.SharedMaterial(1)->TextureScale().y, 1);
}

TEST_F(LevelRoad, DiscsStandSlideAndAreSolidAsTheirRowsSay) {
    Load(R"(0¦1¦single
2500¦2¦single¦2¦¦¦¦¦-0.5
3000¦3¦single¦2¦¦¦¦¦0.5¦-1,0.5
3500¦4¦single¦2¦¦¦¦1,0,1
4000¦4¦single¦2¦¦¦¦1,1
4500¦1¦single)");
    EXPECT_TRUE(IsAt(Piece(1).Object(), {-0.5f, 2, 26}));

    std::vector<float> visited;
    for (int frame = 0; frame < 120; ++frame) {
        driver->RunFrame();
        visited.push_back(Piece(2).Object().Position().x);
    }
    EXPECT_NEAR(std::ranges::min(visited), -0.5, 0.04);
    EXPECT_NEAR(std::ranges::max(visited), 1, 0.04);

    const auto solidDiscs = [](const RoadDiscArray& array) {
        std::string solid;
        for (const auto& disc : array.modelList) solid += disc->Require("Active").ActiveInHierarchy() ? 'o' : '.';
        return solid;
    };
    EXPECT_EQ(solidDiscs(Piece<RoadDiscArray>(3)), "o.o..");
    EXPECT_EQ(solidDiscs(Piece<RoadDiscArray>(4)), "...oo");
}

TEST_F(LevelRoad, ADiscGivesUnderALandingAndSpringsBackAsTheRiderLeaves) {
    Load("0¦1¦start\n1000¦1¦end\n1500¦2¦single\n2000¦1¦start\n3000¦1¦end");
    StartRun();
    const SceneObject& disc = Piece(1).Object().Require("model");
    // The rider meets the disc's start box a frame before its end box, and is on its way again at once.
    RunToMoment(1.5);
    EXPECT_LT(disc.LocalPosition().y, -0.15);
    EXPECT_TRUE(disc.Require("Disc/Particles").ActiveSelf());
    RunToMoment(1.72);
    EXPECT_EQ(disc.LocalPosition().y, 0);
    EXPECT_TRUE(deaths.empty());
}

TEST_F(LevelRoad, AReviveOnARowOfDiscsStandsOnTheNearestSolidOne) {
    Load("0¦1¦start\n1000¦1¦end\n1500¦4¦single¦1¦¦¦¦1,0,1\n2000¦1¦start¦1\n3000¦1¦end¦1");
    StartRun();
    Steer(0.2f);
    ASSERT_FALSE(RunToEnd());
    Revive();
    EXPECT_TRUE(IsAt(Player().Object(), {1, 1, 15}, 0.4f));
    EXPECT_TRUE(RunToEnd());
    EXPECT_EQ(deaths, std::vector<std::string>{"Yuanpan"});
}

TEST_F(LevelRoad, ARiderThatIsAlreadyDeadFallsThroughTheNextDiscUnharmed) {
    Load("0¦1¦start\n1000¦1¦end\n1500¦2¦single¦1¦¦¦¦¦1\n1800¦2¦single¦1\n2300¦1¦start¦1\n3000¦1¦end¦1");
    StartRun();
    ASSERT_FALSE(RunToEnd());
    ASSERT_EQ(deaths, std::vector<std::string>{"Yuanpan"});

    const RoadObj& next = Piece(2);
    ASSERT_FALSE(next.DeadBox.empty());
    // Dropped from above, it falls through the next disc's dead box.
    Player().Object().SetPosition(next.DeadBox.front()->Object().Position() + Vec3{0, 4.5f, 0});
    driver->RunFor(1);
    ASSERT_LT(RiderAt().y, 1);
    EXPECT_EQ(Player().deadInfo->owner.Get(), &Piece(1));
    EXPECT_TRUE(next.EndBox->ActiveSelf());

    Revive();
    driver->pilotOn = true;
    EXPECT_TRUE(RunToEnd());
}

TEST_F(LevelRoad, MissingABarKillsOnceAndTheEdgeOfItIsSafe) {
    Load("0¦1¦start\n1000¦1¦end\n1100¦5¦start\n1200¦5¦end\n1300¦1¦start\n2000¦1¦end");
    StartRun();
    Steer(0.85f);
    ASSERT_FALSE(RunToEnd());
    driver->Play("until ReviveWnd");
    EXPECT_EQ(Player().deadInfo->param, "start");
    EXPECT_EQ(deaths, std::vector<std::string>{"Dangang"});

    driver->Play("tap ReviveWnd/ContinueBtn\nuntil ReadyWnd 60");
    Reload();
    RunMode::Current().Start();
    Steer(0.75f);
    RunToMoment(1.1);
    EXPECT_EQ(RiderAt().x, 0);
    EXPECT_TRUE(RunToEnd());
}

TEST_F(LevelRoad, ABarTakesARiderAtTheEdgeOfItsMouthToTheMiddleInOneStep) {
    // At 20 frames a second the mouth and the dead boxes beside it are met within one step.
    Load("0¦1¦start\n1000¦1¦end\n1100¦5¦start\n1200¦5¦end\n1300¦1¦start\n2000¦1¦end", 20);
    StartRun();
    Steer(0.79f);
    RunToMoment(1.15);
    EXPECT_EQ(RiderAt().x, 0);
    EXPECT_TRUE(std::ranges::all_of(Piece(1).DeadBox, [](const auto& box) { return box->Object().ActiveSelf(); }));
    EXPECT_TRUE(RunToEnd());
    EXPECT_TRUE(deaths.empty());
}

constexpr char kLanesChart[] = "0¦1¦start\n1000¦1¦end\n1500¦7¦start\n4000¦7¦end\n4500¦1¦start\n5000¦1¦end";

TEST_F(LevelRoad, TheFastestFlickCrossesTheLanesAndOneDraggedBackOverTheGapFallsThere) {
    Load(kLanesChart);
    StartRun();
    Steer(-1);
    RunToMoment(1.8);
    Steer(0);
    RunToMoment(2.5);
    EXPECT_NEAR(RiderAt().x, 1, 0.001);
    ASSERT_TRUE(deaths.empty());

    // Thrown back, the rider is brought over the gap again once the push is spent, and comes down there.
    Steer(0.7f);
    RunToMoment(3.05);
    Steer(0);
    ASSERT_FALSE(RunToEnd());
    EXPECT_EQ(deaths, std::vector<std::string>{"waterChannelSingle"});
    Revive();
    EXPECT_EQ(RiderAt().x, 1) << "the lane that it left";
    EXPECT_TRUE(RunToEnd());
}

TEST_F(LevelRoad, ACrossingThatLandsOnTheOtherStripIsNotThrownBack) {
    Load(kLanesChart);
    StartRun();
    Steer(-1);
    RunToMoment(1.8);
    Steer(-0.4f);
    // Once the push is spent, the rider is brought back over the far strip before it comes down.
    RunToMoment(2.35);
    Steer(0.6f);
    RunToMoment(2.8);
    EXPECT_NEAR(RiderAt().x, 0.6, 0.001);
    ASSERT_TRUE(deaths.empty());

    // Once it has left the strip, steering into it throws again.
    Steer(1);
    RunToMoment(3);
    Steer(0.3f);
    RunToMoment(3.8);
    EXPECT_EQ(RiderAt().x, -1);
    Steer(-1);
    EXPECT_TRUE(RunToEnd());
}

/// Drags that far across the road (to +x if positive) at that many units a second, on a game that runs at that many
/// frames a second, or until the rider dies.
void Drag(playtest::Driver& driver, float distance, float unitsPerSecond, double framesPerSecond = 60) {
    PlayerMove& mover = *QV::PlayerManager::Instance().CurrentPlayer->playerMove;
    const long frames = std::max(1L, std::lround(std::abs(distance) / unitsPerSecond * framesPerSecond));
    for (long frame = 0; frame < frames && !mover.isDead; ++frame) {
        mover.NormalDrag(distance / static_cast<float>(frames) / mover.DragSensitive);
        driver.RunFrame();
    }
}

/// Drags across the road at that many units a second, for that long or until the rider dies.
void SteerAt(playtest::Driver& driver, float unitsPerSecond, double seconds) {
    Drag(driver, unitsPerSecond * static_cast<float>(seconds), std::abs(unitsPerSecond));
}

/// How the rider comes to stand on a strip, where, and how fast it then steers back towards the gap.
struct StripLanding {
    bool fromACrossing;
    float landsAt, steering;
};

void PrintTo(const StripLanding& landing, std::ostream* out) {
    *out << (landing.fromACrossing ? "from a crossing" : "off the channel") << " at " << landing.landsAt
         << ", steering at " << landing.steering;
}

class LevelStrip : public LevelFixture, public testing::WithParamInterface<StripLanding> {};

TEST_P(LevelStrip, ARiderStandingOnAStripIsThrownOnceItHeadsForTheGap) {
    const auto [fromACrossing, landsAt, steering] = GetParam();
    Load(kLanesChart);
    StartRun();
    if (fromACrossing) {
        // Brought back over the far strip once the push is spent.
        Steer(-landsAt * 5 / 3);
        RunToMoment(1.8);
        Steer(-landsAt * 2 / 3);
        RunToMoment(2.35);
        Steer(landsAt);
    } else {
        Steer(landsAt);
    }
    RunToMoment(2.8);
    ASSERT_NEAR(RiderAt().x, landsAt, 0.05) << "not thrown by landing on it";

    SteerAt(*driver, steering, 1);
    ASSERT_TRUE(deaths.empty());
    EXPECT_LT(RiderAt().x * std::copysign(1.0f, landsAt), -0.4) << "across the gap, at " << RiderAt().x;
    SteerAt(*driver, steering > 0 ? 2 : -2, 0.5);
    EXPECT_EQ(RiderAt().x, landsAt > 0 ? -1 : 1);
    EXPECT_TRUE(RunToEnd());
}

INSTANTIATE_TEST_SUITE_P(FromEitherLane, LevelStrip,
                         testing::Values(StripLanding{false, 0.6f, -0.3f}, StripLanding{false, -0.6f, 0.3f},
                                         StripLanding{false, 0.7f, -4}, StripLanding{false, -0.7f, 4},
                                         StripLanding{true, 0.6f, -0.3f}, StripLanding{true, -0.6f, 0.3f}));

/// A rider lands on the lanes at `landsAt` and drags `distance` towards the other lane at `speed`, then lets go.
struct LaneCrossing {
    double framesPerSecond;
    float landsAt, distance, speed;
    /// Where the rider is once the strip has had its say; NaN if it dies in the gap.
    float endsAt;
};

std::ostream& operator<<(std::ostream& out, const LaneCrossing& crossing) {
    return out << crossing.framesPerSecond << " fps, landed at " << crossing.landsAt << ", " << crossing.distance
               << " units at " << crossing.speed << " u/s";
}

/// Every way of heading for the other lane, from both lanes and at both frame rates.
std::vector<LaneCrossing> LaneCrossings() {
    constexpr float kDies = std::numeric_limits<float>::quiet_NaN();
    std::vector<LaneCrossing> crossings;
    for (const double fps : {30.0, 60.0}) {
        for (const float side : {1.0f, -1.0f}) {
            // Landed anywhere outside the gap, the finger goes on for a second, far past the other lane.
            for (const float landsAt : {0.42f, 0.45f, 0.5f, 0.55f, 0.6f, 0.7f, 1.0f}) {
                for (const float speed : {1.0f, 4.0f, 10.0f, 20.0f}) {
                    crossings.push_back({fps, side * landsAt, speed, speed, -side});
                }
            }
            // A nudge from the middle of a lane: short of the strip, the rider stays where it is put.
            for (const float nudge : {0.2f, 0.26f, 0.34f, 0.42f}) {
                crossings.push_back({fps, side, nudge, 4, nudge < 0.25f ? side * (1 - nudge) : -side});
            }
            for (const float speed : {1.0f, 20.0f}) crossings.push_back({fps, side, 0.3f, speed, -side});
        }
        crossings.push_back({fps, 0, 0, 0, kDies});
    }
    return crossings;
}

class LevelLanes : public LevelFixture, public testing::WithParamInterface<LaneCrossing> {};

TEST_P(LevelLanes, ARiderHeadingForTheOtherLaneIsCarriedOntoItAndOnlyALandingInTheGapDies) {
    const LaneCrossing& crossing = GetParam();
    Load(kLanesChart, crossing.framesPerSecond);
    StartRun();
    Steer(crossing.landsAt);
    RunToMoment(1.8);
    if (std::isnan(crossing.endsAt)) {
        EXPECT_EQ(deaths, std::vector<std::string>{"waterChannelSingle"});
        return;
    }
    ASSERT_EQ(RiderAt().x, crossing.landsAt) << "thrown by landing";
    ASSERT_TRUE(deaths.empty());

    Drag(*driver, crossing.landsAt > 0 ? -crossing.distance : crossing.distance, crossing.speed,
         crossing.framesPerSecond);
    driver->RunFor(0.7);
    ASSERT_TRUE(deaths.empty()) << "fell into the gap at " << RiderAt().x;
    EXPECT_NEAR(RiderAt().x, crossing.endsAt, 0.001);
    EXPECT_TRUE(RunToEnd());
}

INSTANTIATE_TEST_SUITE_P(OnTheShippedLanes, LevelLanes, testing::ValuesIn(LaneCrossings()));

/// A frame rate, and a finger speed in units a second.
using RisingCrossing = std::tuple<double, float>;

class LevelRisingLanes : public LevelFixture, public testing::WithParamInterface<RisingCrossing> {};

TEST_P(LevelRisingLanes, ARiderThrownWhileStillRisingOntoTheLanesIsCarriedAcross) {
    const auto [framesPerSecond, speed] = GetParam();
    // A short hop up onto higher lanes is still rising as it meets them, below their water until it lands.
    Load("0¦1¦start\n1000¦1¦end\n1300¦7¦start¦2\n4000¦7¦end¦2\n4500¦1¦start¦2\n5000¦1¦end¦2", framesPerSecond);
    StartRun();
    Steer(0.6f);
    RunToMoment(1.25);
    ASSERT_LT(RiderAt().y, 2) << "already landed";
    Drag(*driver, -2, speed, framesPerSecond);
    driver->RunFor(0.7);
    ASSERT_TRUE(deaths.empty()) << "fell into the gap at " << RiderAt().x;
    EXPECT_EQ(RiderAt().x, -1);
    EXPECT_TRUE(RunToEnd());
}

INSTANTIATE_TEST_SUITE_P(FromBelow, LevelRisingLanes,
                         testing::Combine(testing::Values(30.0, 60.0), testing::Values(4.0f, 10.0f, 20.0f)));

TEST_F(LevelRoad, ACrossingCutShortByTheEndOfTheLanesDoesNotKill) {
    Load(kLanesChart);
    StartRun();
    Steer(-1);
    RunToMoment(3.65);
    Steer(-0.7f);
    EXPECT_TRUE(RunToEnd());
}

/// The rider's poses up to the end of the run: "S" a take-off, "F" one with a flip, "L" a landing.
std::string PosesToTheEnd(playtest::Driver& driver) {
    const QV::Player& player = *QV::PlayerManager::Instance().CurrentPlayer;
    std::string poses, was;
    for (int frame = 0; frame < 60 * 30 && !player.playerMove->isOver && !player.playerMove->isDead; ++frame) {
        driver.RunFrame();
        const std::string now(player.animator->State());
        if (now == was) continue;
        if (now == "JumpStart") poses += player.animator2->IsInState("JumpStart") ? 'F' : 'S';
        if (now == "JumpLand") poses += 'L';
        was = now;
    }
    return poses;
}

TEST_F(LevelRoad, TheRiderTakesOffAndLandsOnlyWhereTheWaterAllowsIt) {
    Load(R"(0¦1¦start
1000¦1¦end
1500¦6¦start
3500¦6¦end
4000¦1¦start¦1
5000¦1¦end¦1
5400¦7¦start¦1
6500¦7¦end¦1
7200¦1¦start¦1
8000¦1¦end¦1)");
    StartRun();
    Steer(-1);
    // Onto a curve the rider lands without a pose, and it leaves one without a take-off. A short hop that does not
    // rise has no flip, nor has the hop to the level end.
    EXPECT_EQ(PosesToTheEnd(*driver), "FLSLFLSL");
    EXPECT_TRUE(Mover().isOver);
}

TEST_F(LevelRoad, ALevelBuiltAroundTheLastRiderDoesNotTouchIt) {
    Load("0¦1¦start\n1000¦1¦end\n1500¦2¦single¦0¦0¦1001\n2000¦1¦start\n3000¦1¦end");
    StartRun();
    RunToMoment(0.95);
    Mover().isPause = true;
    Reload();
    EXPECT_FALSE(Piece(0).EndBox->Require<EndRoadAction>().Enter);
    EXPECT_FALSE(Piece(0).preRoad);
    RunMode::Current().Start();
    EXPECT_TRUE(RunToEnd());
    EXPECT_EQ(landings, 2);
}

}  // namespace
}  // namespace game
