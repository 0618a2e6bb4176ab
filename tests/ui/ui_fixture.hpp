/*
 * Gives the UI tests their shared ground: test fixtures and built-in tables readied before each
 * test, and helpers to build, find and tap objects.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/gui/hit_test.hpp"
#include "support/engine.hpp"
#include "support/tables.hpp"
#include "ui/root/ui_root.hpp"

namespace game {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        support::UseFixtures("ui");
        support::UseBuiltInTables();
    }

    /// Builds a template on the main canvas, and lets it have its first frame.
    static SceneObject& Show(const std::string& yaml) {
        SceneObject& object = support::Build(yaml, &UIRoot::Instance().SafeLayer(ECanvasLayer::Main));
        support::RunFrames();
        return object;
    }

    // The object must have an area on the screen.
    static Vec2 CentreOf(const SceneObject& object) { return Gui::ScreenArea(object).value().Centre(); }
    static void TapOn(const SceneObject& object) { support::Tap(CentreOf(object)); }

    static constexpr Vec2 kMiddle{540, 960};
    // Passed along with callbacks, and lives as long as the test.
    Owner owner;
};

}  // namespace game
