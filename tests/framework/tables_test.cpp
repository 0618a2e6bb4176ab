/*
 * Checks how the table managers load and index rows, what they do when a text is bad or absent,
 * and how they store what the player owns. ReplaceTable has to come before the first Instance() of
 * a manager, because that call loads the table, and later texts are seen only when Init or Reload
 * reads again. The last test replaces nothing and checks the references between the built-in
 * tables.
 */
#include "support/tables.hpp"

#include <gmock/gmock.h>

#include "engine/storage/preferences.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/numbers.hpp"
#include "framework/player_signals.hpp"
#include "framework/tables/actor_data.hpp"
#include "framework/tables/background_data.hpp"
#include "framework/tables/global_data.hpp"
#include "framework/tables/level_tables.hpp"
#include "framework/tables/model_data.hpp"
#include "framework/tables/outfit_data.hpp"
#include "framework/tables/reward_data.hpp"
#include "support/engine.hpp"

namespace game {
namespace {

using support::ReplaceTable;

TEST(FrameworkTables, GetItemKeepsTheLastOfAKeyAndTheOwnIndexTheFirst) {
    // GetItem(1) finds the later row with bet 30, while mGroups holds the first with 10. The row
    // without an Id counts among the 3 but is not found under 0.
    ReplaceTable("GameEndConfig", "Id¦bet\n1¦10\n¦20\n1¦30");
    support::LogCapture log;
    const auto& table = GameEndConfigDataManager::Instance();

    EXPECT_EQ(table.GetAllCount(), 3);
    EXPECT_EQ(table.GetItem(1)->bet, 30);
    EXPECT_EQ(table.mGroups.at(1)->bet, 10);
    EXPECT_FALSE(table.ContainsItem(0));
    EXPECT_EQ(table.GetItem(2), nullptr);
    EXPECT_TRUE(log.Contains("more than one row for 1"));
}

TEST(FrameworkTables, InitReadsTheTableOnceMoreAndOnlyOnce) {
    ReplaceTable("GameEndConfig", "Id\n1");
    auto& table = GameEndConfigDataManager::Instance();
    ReplaceTable("GameEndConfig", "Id\n2");
    // This Init reads Id 2 over the loaded Id 1. The second one changes nothing, so Id 3 never
    // arrives.
    table.Init();
    ReplaceTable("GameEndConfig", "Id\n3");
    table.Init();
    EXPECT_EQ(table.GetAllItem().at(0)->Id, 2);
    EXPECT_FALSE(table.ContainsItem(1));
}

TEST(FrameworkTables, AMissingTableIsEmptyAndABrokenOneFailsEveryUse) {
    ReplaceTable("GameEndConfig", "Id\nx");
    support::LogCapture log;
    EXPECT_EQ(SkinDataManager::Instance().GetAllCount(), 0);
    EXPECT_THAT(log.lines, testing::Contains("Table paser err: SkinData is null."));
    EXPECT_THROW(GameEndConfigDataManager::Instance(), FormatError);
    // A failed load is not remembered as an empty table.
    EXPECT_THROW(GameEndConfigDataManager::Instance(), FormatError);
}

TEST(FrameworkTables, AnEmptyTableAsksItsNameAgainForItsErrorLine) {
    const std::string channel = "[Channel]:" + MyDataManager::OtherChannel.Get();
    support::LogCapture log;
    EXPECT_EQ(SkinDataManager::Instance().GetAllCount(), 0);

    std::vector<std::string> naming;
    // Other lines are filtered out so that ElementsAre can check the order. The channel line comes
    // with each request for the name: before the load and before the error.
    std::ranges::copy_if(log.lines, std::back_inserter(naming), [](const std::string& line) {
        return line.starts_with("[Channel]") || line.starts_with("name:") || line.starts_with("Table paser");
    });
    EXPECT_THAT(naming, testing::ElementsAre(channel, "name:SkinData", channel, "Table paser err: SkinData is null."));
}

// Each list is a stack: the source serves back(), and a rejection pops it and answers true so that
// the next text is tried. GameEndConfig drops "Id\nx" and then finds row 7, HairData drops the
// text without rows and finds row 3, and SkinData runs out of texts and ends up empty instead of
// throwing.
TEST(FrameworkTables, ATextThatIsPutAsideGivesWayToTheNextOneOrLeavesTheTableEmpty) {
    // The last text of each table is the one its source gives now. One without rows is put aside too.
    static std::map<std::string, std::vector<std::string>> texts{
        {"GameEndConfig", {"Id¦Charm¦bet\n7¦0¦1", "Id\nx"}},
        {"SkinData", {"Id\nx"}},
        {"HairData", {"Id¦Model¦LockType¦LockNum¦Node\n3¦201¦1¦0¦HairBuns", "Id"}}};
    // Other tables, such as the models that hair names, are the built-in ones.
    TableParser::SetTextSource([](const std::string& name) -> std::optional<std::string> {
        // This check comes before operator[], which would add an empty list for an unknown name
        // and make a built-in table look absent.
        if (!texts.contains(name)) return Resources::Read("tables/" + name);
        if (texts[name].empty()) return std::nullopt;
        return support::TableText(texts[name].back()) + "\n";
    });
    TableParser::SetTextRejection([](const std::string& name) {
        // False means that nothing is left to put aside; pop_back() on an empty vector would be
        // undefined behaviour.
        if (!texts.contains(name) || texts[name].empty()) return false;
        texts[name].pop_back();
        return true;
    });
    support::LogCapture log;

    EXPECT_NE(GameEndConfigDataManager::Instance().GetItem(7), nullptr);
    EXPECT_NE(HairDataManager::Instance().GetItem(3), nullptr);
    EXPECT_EQ(SkinDataManager::Instance().GetAllCount(), 0);
    EXPECT_THAT(log.lines, testing::Contains("Table paser err: SkinData is null."));
}

TEST(FrameworkTables, ASettingThatIsMissingGivesTheReadersDefault) {
    ReplaceTable("Global", "id¦name¦value\n1¦MaleSpeed¦ 12.5 ");
    const auto& global = GlobalDataManager::Instance();
    // Capturing starts after the load, so the only line is the one for the missing name.
    support::LogCapture log;
    EXPECT_EQ(global.GetValue(1, ""), " 12.5 ");
    EXPECT_EQ(global.GetFloat("MaleSpeed", 10), 12.5f);
    EXPECT_EQ(global.GetInt("DiamondRate", 10), 10);
    EXPECT_THAT(log.lines, testing::ElementsAre("GetGlobalData null :DiamondRate"));
}

TEST(FrameworkTables, EachKindOfRowIsOwnedUnderItsKeyAndRaisesItsTotal) {
    std::vector<std::string> reports;
    PlayerSignals::UserPropertyChanged.Connect(Owner::Process(), [&](std::string_view name, int value) {
        reports.push_back(std::string(name) + std::to_string(value));
    });
    const auto unlock = [](auto row, const char* key) {
        EXPECT_FALSE(row->IsUnLock()) << key;
        row->SetIsUnLock(true);
        EXPECT_TRUE(row->IsUnLock()) << key;
        EXPECT_EQ(Preferences::GetInt(key), 1) << key;
    };
    unlock(ActorClothDataManager::Instance().GetItem(2), "SkinId2_IsUnLock");
    unlock(ActorHairDataManager::Instance().GetItem(2), "HairId2_IsUnLock");
    unlock(ActorSurferDataManager::Instance().GetItem(2), "SurferId2_IsUnLock");
    unlock(BackgroundDataManager::Instance().GetItem(1002), "BackgroundId1002_IsUnLock");
    unlock(RewardDataManager::Instance().GetItem(2), "RewardId2_IsUnLock");
    // Locking again raises no report, so the list ends at five. Clothes, hair, background and
    // reward share total_song, which reaches 4, while the surfer has a total of its own.
    ActorClothDataManager::Instance().GetItem(2)->SetIsUnLock(false);

    EXPECT_THAT(reports,
                testing::ElementsAre("total_song1", "total_song2", "total_surfer1", "total_song3", "total_song4"));
}

TEST(FrameworkTables, OnlyAnOwnedCharacterCanBeInUse) {
    ReplaceTable("ActorData", "Id¦LockType¦IconSize\n3001¦0\n3005¦1¦120|80");
    auto& actors = ActorDataManager::Instance();
    // 3005 is still locked, so reading falls back to 3001. The choice is kept all the same: after
    // the unlock below, 3005 is returned without being set again.
    actors.SetPlayerIdInUse(3005);
    EXPECT_EQ(actors.PlayerIdInUse(), 3001);
    ASSERT_EQ(actors.GetNextUnlockItem(1), actors.GetItem(3005));
    EXPECT_EQ(actors.GetItem(3005)->IconSizeState(), Vec2(120, 80));

    actors.GetItem(3005)->SetIsUnlock(true);
    EXPECT_EQ(actors.PlayerIdInUse(), 3005);
    EXPECT_EQ(actors.GetNextUnlockItem(1), nullptr);
}

TEST(FrameworkTables, ModelsArePlacedAndGoAfterTheirDelay) {
    support::UseFixtures("models");
    ReplaceTable("model", "id¦path¦delayDes\n1¦Props/Lamp¦2\n2¦Props/Lamp\n3¦Props/Nothing");
    // The tables that name models may have loaded this one already.
    auto& models = ModelDataManager::Instance();
    models.Reload();
    SceneObject& parent = SceneObject::Create("Parent");
    const Handle<SceneObject> brief = &models.GetItem(1)->CreateModel(&parent);
    // Both rows use the same path, so the scales differ by overload: under a parent the model gets
    // position 0 and scale 1, at coordinates its scale is 2.
    const Handle<SceneObject> lasting = &models.GetItem(2)->CreateModel(4, 5, 6);
    EXPECT_EQ(brief->LocalPosition(), Vec3(0));
    EXPECT_EQ(brief->LocalScale(), Vec3(1));
    EXPECT_EQ(lasting->Position(), Vec3(4, 5, 6));
    EXPECT_EQ(lasting->LocalScale(), Vec3(2));

    // 1.9 seconds fall short of the delay of 2, and 0.2 more make 2.1. The row without a delay
    // stays.
    support::RunSeconds(1.9);
    EXPECT_TRUE(brief);
    support::RunSeconds(0.2);
    EXPECT_FALSE(brief);
    EXPECT_TRUE(lasting);

    support::LogCapture log;
    // A path that cannot be loaded still gives an object under the parent, and one fault is
    // logged.
    EXPECT_EQ(models.GetItem(3)->CreateModel(&parent).Parent(), &parent);
    EXPECT_EQ(log.faults.size(), 1u);
}

TEST(FrameworkTables, TheShippedTablesReferOnlyToRowsThatExist) {
    const auto& models = ModelDataManager::Instance();
    const auto checkOutfits = [&](const auto& table) {
        EXPECT_TRUE(table.GetItem(1)->IsUnLock()) << table.TableName();
        for (const auto& row : table.GetAllItem()) EXPECT_TRUE(models.ContainsItem(row->Model)) << row->Node;
    };
    const auto& clothes = ActorClothDataManager::Instance();
    const auto& hair = ActorHairDataManager::Instance();
    checkOutfits(clothes);
    checkOutfits(hair);
    checkOutfits(ActorSurferDataManager::Instance());

    for (const auto& style : hair.GetAllItem()) {
        EXPECT_TRUE(ActorHairColorDataManager::Instance().ContainsItem(style->DefColor)) << style->Node;
    }
    for (const auto& item : ItemDataManager::Instance().GetAllItem()) {
        EXPECT_TRUE(models.ContainsItem(item->Model)) << item->ItemId;
    }
    // For clothes and hair, reward_id must name a row of that table; other types need an amount
    // above 0.
    for (const auto& reward : RewardDataManager::Instance().RewardDadas()) {
        const bool exists = reward->reward_type == RewardData::kClothes ? clothes.ContainsItem(reward->reward_id)
                            : reward->reward_type == RewardData::kHair  ? hair.ContainsItem(reward->reward_id)
                                                                        : reward->amount > 0;
        EXPECT_TRUE(exists) << reward->lv;
    }
}

}  // namespace
}  // namespace game
