/*
 * Checks the finish area that follows the last piece of road: where its parts stand, and where a
 * rider comes to rest for a given score. The first test reads the layout straight after loading.
 * The second plays the same level three times with different scores, so it also shows that a
 * reload puts the area back as it was.
 */
#include "engine/text/text_3d.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/level_end/game_end_manager.hpp"
#include "gameplay/run/run_mode.hpp"
#include "level_fixture.hpp"

namespace game {
namespace {

class LevelEnd : public LevelFixture {
protected:
    static SceneObject& Part(std::string_view path) { return GameEndManager::Instance().GameEndRoad->Require(path); }
};

TEST_F(LevelEnd, ItLiesBelowTheLastSlideWithABoxForEachMultiplier) {
    Load("0¦1¦start¦3\n2000¦1¦end¦3");
    EXPECT_TRUE(IsAt(*GameEndManager::Instance().GameEndRoad, {0, 1, 30}));
    EXPECT_TRUE(IsAt(Part("Gate"), {0, 3.1f, 31}));
    EXPECT_TRUE(IsAt(Part("Chest"), {0, 1, 61.6f}));

    std::vector<Color> colors;
    for (const SceneObject* box : Part("Boxes").Children()) {
        const SceneObject& top = box->Require("Finish_multiple (3)/multiple");
        // Boxes with a hidden top are passed over, so the expected position counts the visible
        // ones only: 50, 52 and so on to 60.
        if (!top.ActiveInHierarchy()) continue;
        EXPECT_TRUE(IsAt(*box, {0, 1, 50 + 2 * colors.size()}));
        colors.push_back(top.Require<Renderer>().color.value_or(kBlack));
    }
    ASSERT_EQ(colors.size(), 6u);
    EXPECT_EQ(colors.front(), Color::FromHex("#FC9B4B"));
    EXPECT_EQ(colors.back(), Color::FromHex("#CCFF55"));

    std::string labels;
    for (const Text3D* label : Part("Labels").GetAllInChildren<Text3D>()) labels += label->GetText();
    EXPECT_EQ(labels, "X1X2X3X4X5");
}

TEST_F(LevelEnd, TheRiderStopsOnItsMultiplierAndTheRewardsComeBack) {
    Load("0¦1¦start¦3\n2000¦1¦end¦3");
    const int boxes = Part("Boxes").ChildCount();

    // Boxes are 2 long and the first begins at 50, so its middle is 51. A score of 300 reaches the
    // third box, 54 to 56, and 500 the sixth, 60 to 62.
    const std::pair<float, float> middleOfBoxByScore[] = {{0, 51}, {300, 55}, {500, 61}};
    for (const auto& [score, z] : middleOfBoxByScore) {
        // The previous pass left the chest showing, and the check below needs it hidden again.
        Reload();
        EXPECT_FALSE(Part("Chest").ActiveSelf());
        RunMode::Current().Start();
        // The chart has no items to earn a score from, so it is set by hand once the run has
        // started.
        Player().LoveValue = score;
        const int wallet = MyDataManager::DiamondCount.Get();

        ASSERT_TRUE(RunToEnd());
        EXPECT_TRUE(IsAt(Player().Object(), {0, 1, z}, 0.4f));
        EXPECT_TRUE(IsAt(Part("Ribbons"), {0, 1, z}));
        EXPECT_TRUE(Part("Chest").ActiveInHierarchy());
        EXPECT_EQ(MyDataManager::DiamondCount.Get(), wallet + 10) << "five diamonds of 2";
        EXPECT_EQ(Player().LoveValue, score);
    }
    // Three reloads must neither add boxes nor lose them.
    EXPECT_EQ(Part("Boxes").ChildCount(), boxes);
}

}  // namespace
}  // namespace game
