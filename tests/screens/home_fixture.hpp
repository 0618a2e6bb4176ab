/*
 * A complete game is started for each test and brought to the pre-run window with the first start
 * already behind it. The constructor builds the driver from the launch options, then plays a
 * script that waits for that window and for the start-up window to go. Tests then steer through
 * Play and read the screen through the static helpers.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/gui/text.hpp"
#include "framework/my_data_manager.hpp"
#include "playtest/driver.hpp"
#include "playtest/object_path.hpp"
#include "support/engine.hpp"

namespace game {

/// The whole game, as a returning player finds it at the pre-run window.
class HomeFixture : public testing::Test {
protected:
    explicit HomeFixture(std::vector<std::string> settings = {}, std::vector<std::string> preferences = {})
        : driver(ReturningPlayer(std::move(settings), std::move(preferences))) {
        Play("until PrepareWnd\ngone StartUpWnd");
    }

    void Play(std::string_view script) { driver.Play(script); }

    static bool Shows(const std::string& path) { return playtest::IsShown(playtest::FindByPath(path)); }
    // The path must lead to an existing object with a Text, as the result is used at once.
    static std::string TextOf(const std::string& path) { return playtest::FindByPath(path)->Require<Text>().GetText(); }
    static int Wallet() { return MyDataManager::DiamondCount.Get(); }

    playtest::Driver driver;

private:
    // Static because it runs while the driver member is still being constructed.
    static playtest::Options ReturningPlayer(std::vector<std::string> settings, std::vector<std::string> preferences) {
        playtest::Options options;
        options.preferences = std::move(preferences);
        options.preferences.emplace_back("my_is_first_start=0");
        options.launch.settings = std::move(settings);
        return options;
    }
};

}  // namespace game
