#include <gtest/gtest.h>

#include <optional>

#include "engine/device/input.hpp"
#include "gameplay/run/my_input_manager.hpp"
#include "support/engine.hpp"

namespace game {
namespace {

using Input::Pointer;

/// One frame: an event, then the reading that the runner asks for.
struct Frame {
    char event;  // 'd'own, 'm'ove, 'u'p or '-' for none
    Vec2 at;
    std::optional<float> reported;
};

class RunInput : public testing::Test {
protected:
    void SetUp() override {
        input.SetDragHandler({input, [this](float delta) { reported = delta; }});
    }

    void Play(Pointer kind, const std::vector<Frame>& frames) {
        int line = 0;
        for (const Frame& frame : frames) {
            ++line;
            if (frame.event == 'd' || frame.event == 'u') Input::PostPointerButton(frame.at, frame.event == 'd', kind);
            if (frame.event == 'm') Input::PostPointerMove(frame.at);
            support::RunFrames(1);
            reported.reset();
            input.MyUpdate();
            if (frame.reported && reported) {
                EXPECT_NEAR(*reported, *frame.reported, 1e-6) << "frame " << line;
                EXPECT_EQ(input.DeltaMove(), *reported) << "frame " << line;
            } else {
                EXPECT_EQ(reported, frame.reported) << "frame " << line;
            }
        }
    }

    MyInputManager& input = MyInputManager::Instance();
    std::optional<float> reported;
};

TEST_F(RunInput, AMouseIgnoresAJumpOfMoreThanASixthOfTheWidthSquaredAndMeasuresOnFromBeforeIt) {
    Play(Pointer::Mouse, {{'d', {300, 500}, 0}});
    ASSERT_NE(input.PlatformMoveCtrl(), nullptr);
    EXPECT_EQ(input.PlatformMoveCtrl()->maxMoveLen, 1080 * 1080 / 6);
    Play(Pointer::Mouse, {
                             {'m', {750, 500}, std::nullopt},   // 450² = 202500 > 194400
                             {'m', {740, 500}, 440 / 1080.0f},  // 440² = 193600, from where the jump began
                             {'m', {1040, 830}, std::nullopt},  // 300² + 330² = 198900: up and down count too
                             {'m', {1040, 500}, 300 / 1080.0f},
                             {'u', {1040, 500}, std::nullopt},  // a lifted button reads nothing
                             {'-', {}, std::nullopt},
                             {'d', {100, 500}, 0},  // pressed anew, far away
                             {'m', {200, 500}, 100 / 1080.0f},
                             {'u', {200, 500}, std::nullopt},
                         });
    EXPECT_EQ(input.DeltaMove(), 0);
}

TEST_F(RunInput, AFingerTakesEveryMoveAndEachTouchStartsAfresh) {
    Play(Pointer::Finger, {
                              {'d', {300, 500}, 0},  // the first frame only marks the place
                              {'m', {408, 500}, 0.1f},
                              {'m', {300, 500}, -0.1f},
                              {'m', {840, 500}, 0.5f},  // a jump that a mouse would skip
                              {'u', {840, 500}, 0},     // still read in the frame that lifts it
                              {'d', {100, 500}, 0},     // another, in the very next frame
                              {'m', {208, 900}, 0.1f},  // only the sideways part counts
                              {'u', {208, 900}, 0},
                              {'-', {}, std::nullopt},
                              {'d', {0, 0}, 0},  // the origin stands for no place yet
                              {'m', {108, 0}, 0},
                              {'m', {216, 0}, 0.1f},
                              {'u', {216, 0}, 0},
                          });
    EXPECT_EQ(input.DeltaMove(), 0);

    // A mouse after a finger has its own reader again.
    Play(Pointer::Mouse, {{'d', {100, 500}, 0}, {'m', {700, 500}, std::nullopt}, {'u', {700, 500}, std::nullopt}});
}

TEST_F(RunInput, NothingIsReadWhileInputIsOff) {
    input.isInputEnable = false;
    Play(Pointer::Finger, {{'d', {300, 500}, std::nullopt}, {'m', {408, 500}, std::nullopt}});
    EXPECT_EQ(input.PlatformMoveCtrl()->LastPosition(), Vec3{});
    input.isInputEnable = true;
    Play(Pointer::Finger, {{'m', {516, 500}, 0}, {'m', {624, 500}, 0.1f}, {'u', {624, 500}, 0}});
}

}  // namespace
}  // namespace game
