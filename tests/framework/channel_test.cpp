/*
 * Checks how a player is assigned to a channel and what that channel then replaces. Each test
 * swaps in a small Channel table; the assignment is kept in preferences, so a later start can
 * compare the stored table and application version with the current ones. Percent weighs new draws
 * and PercentOldUser those of returning players.
 */
#include <gmock/gmock.h>

#include "framework/const.hpp"
#include "framework/global_func.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/channel_data.hpp"
#include "framework/tables/global_data.hpp"
#include "support/engine.hpp"
#include "support/tables.hpp"

namespace game {
namespace {

using support::ReplaceTable;

/// The player's channel after one more start with the table as it now stands.
std::string ChannelAfterStart() {
    // A new manager goes through the start-up again, while the stored preferences carry over from
    // the previous one.
    ChannelDataManager manager;
    manager.OnInstanceCreated();
    return manager.GetChannel();
}

TEST(FrameworkChannel, TheDrawWalksTheWeightsAndFallsBackToTheFirstRow) {
    ReplaceTable("Channel", "Id¦Name¦Percent\n1¦none¦0\n2¦A¦0.5\n3¦B¦0.25");
    // The weights add up to 0, 0.5 and 0.75 row by row, and the first sum that is not below the
    // draw wins, so 0.5 still gives A. 0.9 lies beyond them all and falls back to the first row.
    const std::pair<float, const char*> cases[] = {{0, "none"}, {0.3f, "A"}, {0.5f, "A"}, {0.7f, "B"}, {0.9f, "none"}};
    for (const auto& [draw, channel] : cases) {
        EXPECT_EQ(ChannelDataManager::Instance().DistributeChannel(draw), channel) << draw;
        EXPECT_EQ(MyDataManager::OtherChannel.Get(), channel);
    }
    // The names and weights strung together are stored, so that a changed table can be recognised
    // later.
    EXPECT_EQ(Preferences::GetString("ChannelString"), "none0A0.5B0.25");
}

TEST(FrameworkChannel, ThePlayerMovesOnlyWhenTheTableChanges) {
    const std::string names = "Id¦Name¦Percent¦PercentOldUser\n";
    ReplaceTable("Channel", names + "1¦A¦1¦0");
    // An empty channel stands for a player who has not been assigned yet.
    Preferences::SetString("OtherChannel", "");
    {
        const support::LogCapture log;
        EXPECT_EQ(ChannelAfterStart(), "A");
        // Only the last three lines count, as the start may log others before them.
        const std::vector<std::string> told(log.lines.end() - 3, log.lines.end());
        EXPECT_THAT(told, testing::ElementsAre("[Channel Name]A", "[Channel Name]A",
                                               "[NewChannel] A,没有渠道，说明是新用户安装"));
    }
    EXPECT_EQ(Preferences::GetString("CurrentApplicationVersion"), Const::kAppVersion);

    // A keeps its player through a returning weight of just 0.1, although B has the full 1.
    ReplaceTable("Channel", names + "1¦B¦1¦1\n2¦A¦0¦0.1");
    EXPECT_EQ(ChannelAfterStart(), "A") << "a channel that still takes returning players keeps its own";

    ReplaceTable("Channel", names + "1¦B¦1¦0\n2¦C¦0¦1");
    EXPECT_EQ(ChannelAfterStart(), "C") << "the same version draws among the returning players' weights";

    // Pretends that the player last ran an older version.
    Preferences::SetString("CurrentApplicationVersion", "0.1");
    EXPECT_EQ(ChannelAfterStart(), "C") << "an update alone changes nothing";
    EXPECT_EQ(Preferences::GetString("CurrentApplicationVersion"), "0.1");

    ReplaceTable("Channel", names + "1¦D¦1¦0\n2¦C¦0¦1");
    EXPECT_EQ(ChannelAfterStart(), "D") << "an update with a new table draws afresh";

    ReplaceTable("Channel", names + "1¦E¦1¦0");
    EXPECT_EQ(ChannelAfterStart(), "D") << "no row takes returning players";
}

TEST(FrameworkChannel, AChannelReplacesTablesAndResources) {
    ReplaceTable("fast", "id¦name¦value\n1¦MaleSpeed¦11");
    // A comma separates the replacements and a semicolon the old name from the new. Global is
    // listed twice and the first entry wins; broken has no partner and keeps its name.
    ReplaceTable("Channel", "Id¦Name¦Percent¦table¦param\n1¦A¦1¦Global;fast,broken,Global;slow¦Player_2;Rider");
    // The value comes from the table fast, read in place of Global; 10 would be the default.
    EXPECT_EQ(GlobalDataManager::Instance().GetValue("MaleSpeed", "10"), "11");
    EXPECT_EQ(GlobalFunc::GetTabeleForChannel("broken"), "broken");
    EXPECT_EQ(GlobalFunc::GetParamForChannel("Player_2"), "Rider");

    // A channel without a row in the table replaces nothing.
    MyDataManager::SetChannel("retired");
    EXPECT_EQ(GlobalFunc::GetParamForChannel("Player_2"), "Player_2");
}

TEST(FrameworkChannel, AnEmptyTableAssignsNothing) {
    ReplaceTable("Channel", "Id¦Name");
    EXPECT_EQ(MyDataManager::OtherChannel.Get(), "");
    EXPECT_EQ(GlobalFunc::GetTabeleForChannel("road"), "road");
}

}  // namespace
}  // namespace game
