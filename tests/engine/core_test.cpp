#include <gmock/gmock.h>

#include "engine/core/callback.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/text.hpp"
#include "support/engine.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Signal, SkipsListenersThatEndDuringACallAndDefersNewOnes) {
    Signal<> signal;
    Owner first, removed, ended, late;
    std::string calls;
    signal.Connect(first, [&] {
        calls += "first ";
        signal.Disconnect(first);
        signal.Disconnect(removed);
        ended.EndLife();
        signal.Connect(late, [&] { calls += "late "; });
    });
    signal.Connect(removed, [&] { calls += "removed "; });
    signal.Connect(ended, [&] { calls += "ended "; });

    signal();
    EXPECT_EQ(calls, "first ");
    signal();
    EXPECT_EQ(calls, "first late ");
}

TEST(Signal, AThrowingListenerIsAFaultAndTheRestStillRun) {
    Signal<> signal;
    support::LogCapture log;
    bool reached = false;
    signal.Connect(Owner::Process(), [] { throw std::runtime_error("boom"); });
    signal.Connect(Owner::Process(), [&] { reached = true; });
    signal();
    EXPECT_TRUE(reached);
    EXPECT_THAT(log.faults, ElementsAre("boom"));
}

TEST(Callback, MayClearItsOwnSlotAndEndsWithItsOwner) {
    Owner owner;
    Callback<size_t()> slot;
    slot = {owner, [&slot, text = std::string(100, 'x')] {
                slot = {};
                return text.rfind('x');
            }};
    const auto copy = slot;
    EXPECT_EQ(slot(), 99u);
    EXPECT_FALSE(slot);

    owner.RenewLife();
    EXPECT_EQ(copy(), 0u);
}

TEST(Math, EulerAnglesReadBackWithinAFullTurnAndZeroStaysZero) {
    const Vec3 angles = EulerAngles(Euler({20, -30, 0}));
    EXPECT_NEAR(angles.x, 20, 1e-3);
    EXPECT_NEAR(angles.y, 330, 1e-3);
    EXPECT_EQ(angles.z, 0);

    EXPECT_NEAR((Euler({0, 90, 0}) * kForward).x, 1, 1e-6);
    EXPECT_NEAR((Euler({90, 0, 0}) * kForward).y, -1, 1e-6);
    EXPECT_NEAR(EulerAngles(LookRotation({-1, 0, 0})).y, 270, 1e-3);
}

TEST(Text, HandlesAllOfUnicodeAndMalformedBytes) {
    EXPECT_EQ(ToLower("ÉTÉ ПЕСНЯ 歌 🎵"), "été песня 歌 🎵");
    EXPECT_EQ(DecodeUtf8("a\xC0\x80\xE2\x82"), U"a\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_THAT(Split("a,,b,", ","), ElementsAre("a", "", "b", ""));
}

enum class Finish { Matt, Gloss = 4 };
ENUM_NAMES(Finish, Matt, Gloss)

struct Paint {
    Color color;
    Finish finish = Finish::Matt;
    std::vector<Vec2> spots;

    void Fields(FieldList& fields) { fields("color", color)("finish", finish)("spots", spots); }
};

Paint ReadPaint(const std::string& yaml) { return ReadAs<Paint>({DataNode::Parse(yaml, "paint.yaml")}); }

TEST(Fields, ReadTheirTypesFromData) {
    const Paint paint = ReadPaint("{color: ['#F00', 0.5], finish: Gloss, spots: [[1, 2], 3]}");
    EXPECT_EQ(paint.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(paint.finish, Finish::Gloss);
    EXPECT_THAT(paint.spots, ElementsAre(Vec2(1, 2), Vec2(3, 3)));
}

TEST(Fields, ErrorsNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"finish: Matt\nshine: 2", "paint.yaml:2: unknown field \"shine\""},
        {"finish: Satin", "paint.yaml:1: \"Satin\" is not one of the choices"},
        {"spots:\n- [1, 2]\n- [1, x]", "paint.yaml:3: \"x\" is not a number"},
        {"finish: Matt\nfinish: Gloss", "paint.yaml:2: \"finish\" is given twice"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { ReadPaint(bad.first); }, ThrowsMessage<DataError>(StrEq(bad.second)));
    }
}

}  // namespace
}  // namespace engine
