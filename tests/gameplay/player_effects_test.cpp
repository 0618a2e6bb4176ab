/*
 * Covers small helpers around the rider: lookup and warm-up of named effects, the relay for
 * animation events, and the scaling of a backdrop. Each test builds its object from text, and the
 * preferences or the window size must be set before that, because the result is read straight
 * after building.
 */
#include <gtest/gtest.h>

#include "engine/device/screen.hpp"
#include "engine/storage/preferences.hpp"
#include "gameplay/player/animator_action.hpp"
#include "gameplay/player/player_effect_manager.hpp"
#include "support/engine.hpp"

namespace game {
namespace {

using support::Build;

constexpr char kEffects[] = R"(
PlayerEffectManager: {}
children: [{name: trail, active: false}, {name: trail, active: false}, {name: spark, active: false}]
)";

TEST(PlayerEffects, EffectsAreFoundByNameAndTheFirstOfANameWins) {
    const SceneObject& holder = Build(kEffects);
    const auto& effects = holder.Require<PlayerEffectManager>();
    // Two children are called trail, and the lookup must return the one listed first.
    EXPECT_EQ(effects.Find("trail"), &holder.Child(0));
    EXPECT_EQ(effects.Find("spark"), &holder.Child(2));
    EXPECT_EQ(effects.Find("cichang"), nullptr);
}

TEST(PlayerEffects, OnlyTheFirstRunShowsEveryEffectOnceToWarmItUp) {
    const SceneObject& fresh = Build(kEffects);
    // The first holder is built before this value is stored and so counts as the first run. The
    // children are inactive in the text, so an active one was switched on by the component.
    Preferences::SetInt("my_is_first_start", 0);
    const SceneObject& later = Build(kEffects);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(fresh.Child(i).ActiveSelf()) << i;
        EXPECT_FALSE(later.Child(i).ActiveSelf()) << i;
    }
}

TEST(PlayerEffects, AnAnimationEventWithoutAHandlerIsLogged) {
    auto& relay = Build("name: Board\nAnimatorAction: {}").Require<AnimatorAction>();
    const support::LogCapture log;
    relay.ExecAction("Jump");
    // An event with no action set must leave a message that names both the object and the
    // parameter.
    EXPECT_TRUE(log.Contains("对象[Board]播放动画时，调用函数ExecAction[Jump]没有设置Action<String>"));

    std::string heard;
    const Owner owner;
    relay.action = {owner, [&](const std::string& param) { heard = param; }};
    relay.ExecAction("Land");
    EXPECT_EQ(heard, "Land");
}

TEST(PlayerEffects, ABackdropGrowsWithTheScreensPixelHeightUpToTwice) {
    // The scale is the height over 1920, held between 1 and 2: 2880 gives 1.5, 4000 would give
    // 2.08 and stops at 2, and 1280 would give 0.67 and stays at 1.
    const struct {
        int width, height;
        float scale;
    } cases[] = {{720, 1280, 1}, {1620, 2880, 1.5f}, {2250, 4000, 2}, {540, 960, 1}};
    for (const auto& screen : cases) {
        Screen::SetWindowSize(screen.width, screen.height);
        EXPECT_EQ(Build("BgScale: {}").LocalScale(), Vec3(screen.scale, screen.scale, 1)) << screen.height;
    }
}

}  // namespace
}  // namespace game
