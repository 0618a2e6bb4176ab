/*
 * Spawns copies of a template, hands them back and checks what the pools reuse, trim or destroy.
 * The fixture registers one group in the shared PoolManager, and the last test uses a second
 * manager that belongs to a template. Handles show whether a copy still exists, while plain
 * pointers only compare identity.
 */
#include <gtest/gtest.h>

#include "gameplay/pools/pool_manager.hpp"
#include "support/engine.hpp"

namespace game {
namespace {

class GameplayPools : public testing::Test {
protected:
    PoolManager& pools = PoolManager::I();
    SceneObject& coin = support::Build("{name: Coin, active: false}");
    // Members are initialised in the order of their declaration, so the manager and the template
    // above must stay ahead of the group.
    const std::shared_ptr<PoolGroup> coins = pools.AddGroup("Coin", coin);
};

TEST_F(GameplayPools, TheCopyThatCameBackLastGoesOutFirst) {
    SceneObject* first = pools.Spawn("Coin");
    SceneObject* second = pools.Spawn(&coin);
    // The first copy is handed back twice but must be listed once; otherwise two later spawns
    // would share it.
    for (SceneObject* copy : {first, second, first}) pools.Destroy(copy);
    EXPECT_EQ(coins->ToString(), "Coin001, Coin002");
    EXPECT_FALSE(second->ActiveSelf());

    SceneObject& road = SceneObject::Create("Road");
    EXPECT_EQ(pools.SpawnAndClone(&coin, &road, {1, 2, 3}), second);
    EXPECT_TRUE(second->ActiveInHierarchy());
    EXPECT_EQ(second->Parent(), &road);
    EXPECT_EQ(second->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(pools.Spawn("Coin"), first);
    // Both free copies are out again, so this spawn has to make a third.
    EXPECT_EQ(pools.Spawn("Coin")->Name(), "Coin003");
    EXPECT_EQ(pools.Spawn(&road, false), nullptr);
}

TEST_F(GameplayPools, PreloadedSurplusIsTrimmedByOneAMinute) {
    coins->PreloadInstances(22, 0.1);
    // At one copy every 0.1 s about five exist by now, and the 3 s that follow are ample for all
    // 22.
    support::RunSeconds(0.55);
    EXPECT_NEAR(coins->FreeCount(), 5, 1);
    support::RunSeconds(3);

    coins->autoDestroy = true;
    pools.Destroy(pools.Spawn("Coin"));
    // Checked at about 59, 118, 177 and 236 s. One copy goes at each full minute until 20 are
    // left, and the third minute takes none.
    for (const size_t expected : {22, 21, 20, 20}) {
        support::RunSeconds(59);
        EXPECT_EQ(coins->FreeCount(), expected);
    }
}

TEST_F(GameplayPools, WhatHasNoGroupToGoBackToIsDestroyed) {
    const Handle<SceneObject> inUse = pools.Spawn("Coin");
    const Handle<SceneObject> spare = pools.Spawn("Coin");
    const Handle<SceneObject> stranger = &SceneObject::Create("Stranger");
    pools.Destroy(spare);
    // The delayed return is still pending when the group goes, so this copy lives out its second
    // and is then destroyed, having no group to return to.
    pools.Destroy(inUse, 1);
    pools.Destroy(stranger);
    EXPECT_TRUE(pools.DestroyGroup("Coin"));
    EXPECT_FALSE(pools.DestroyGroup("Coin"));

    support::RunSeconds(0.9);
    EXPECT_TRUE(inUse);
    // The spare copy lay free in the group and went with it; the stranger never had a group.
    EXPECT_FALSE(spare || stranger);
    support::RunSeconds(0.2);
    EXPECT_FALSE(inUse);
}

TEST_F(GameplayPools, ATemplateCanCarryPoolsOfItsOwn) {
    SceneObject& level = support::Build("{name: Level, PoolManager: , children: [{name: Gem, active: false}]}");
    auto& own = level.Require<PoolManager>();
    SceneObject& road = SceneObject::Create("Road");
    // No group was added for Gem: the template's own manager makes one on demand, and the shared
    // manager must not learn of it.
    const Handle<SceneObject> gem = own.SpawnAndClone(&level.Require("Gem"), &road);
    own.Destroy(gem);
    EXPECT_EQ(own.Spawn("Gem"), gem);
    EXPECT_FALSE(pools.IsHaveGroup("Gem"));

    Destroy(&level);
    support::RunFrames();
    // The manager that made the gem is already gone, so the static call must cope without it and
    // leave no gem behind.
    PoolManager::DestroyPoolObject(gem);
    support::RunFrames();
    EXPECT_FALSE(gem) << "its pool ended with the template";
}

}  // namespace
}  // namespace game
