/*
 * Builds a canvas from a YAML snippet and compares an object's area on screen with an expected
 * rectangle, with the measured area in the failure message.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/gui/hit_test.hpp"
#include "support/engine.hpp"

namespace support {

/// A canvas with these children, written as a YAML list.
inline engine::SceneObject& BuildCanvas(const std::string& children) {
    return Build("Canvas:\nchildren:\n" + children);
}

inline testing::AssertionResult IsOnScreenAt(const engine::SceneObject& object, engine::Rect expected) {
    const engine::Rect area = engine::Gui::ScreenArea(object).value();
    // The errors in position and size share one tolerance, so 0.015 off in both already fails.
    if (glm::distance(area.Min(), expected.Min()) + glm::distance(area.Size(), expected.Size()) < 0.02f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << object.Name() << " is at " << area.x << ", " << area.y << " and measures "
                                       << area.width << " by " << area.height;
}

}  // namespace support
