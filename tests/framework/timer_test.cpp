/*
 * Drives the game's one shared timer through simulated frames and checks when, how often and in
 * what order its events act. Most actions append a letter to a string in the fixture, so one
 * comparison covers both the count and the order of firings. The later tests change the timer's
 * list from inside an action, throw from one, and move a manual wall clock past midnight for the
 * daily subscribers.
 */
#include "framework/timer.hpp"

#include <gtest/gtest.h>

#include "support/engine.hpp"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;

class FrameworkTimer : public testing::Test {
protected:
    // The letter is captured by value but the fixture by pointer, so the action can write to
    // `fired` only while the fixture lives.
    std::shared_ptr<TimeEvent> Note(char letter, double delay, int times = 1, double interval = 1) {
        return timer.AddTimeEvent({owner, delay, [=, this] { fired += letter; }, times, interval});
    }

    Timer& timer = Timer::Instance();
    Owner owner;
    std::string fired;
};

TEST_F(FrameworkTimer, EventsFireAfterTheirDelayAsOftenAsAsked) {
    Note('a', 0.5);
    // Due at 1 s and again 2 s later: at 2.95 s only one b has fired, and the second follows at 3
    // s.
    Note('b', 1, 2, 2);
    // Asked for zero times, this one must stay silent even though its delay is already over.
    Note('n', 0, 0);
    timer.RemoveTimeEvent(Note('r', 0.1));
    RunSeconds(0.45);
    EXPECT_EQ(fired, "");
    RunSeconds(2.5);
    EXPECT_EQ(fired, "ab");
    RunSeconds(10);
    EXPECT_EQ(fired, "abb");
}

TEST_F(FrameworkTimer, AnEndlessEventEndsWithItsOwner) {
    // A count of -1 repeats without end: firings at about 0, 1 and 2 s give three letters by 2.5
    // s.
    Note('a', 0, -1, 1);
    RunSeconds(2.5);
    owner.EndLife();
    RunSeconds(3);
    EXPECT_EQ(fired, "aaa");
}

TEST_F(FrameworkTimer, AnActionThatRemovesEventsCostsNoOtherItsFiring) {
    const auto earlier = Note('x', 100);
    // Declared ahead of its event because the action captures it by reference and reads it only
    // when it fires, after the assignment below.
    std::shared_ptr<TimeEvent> self;
    timer.AddTimeEvent({owner, 0, [&] { fired += 'a', timer.RemoveTimeEvent(earlier); }});
    // Asked for three firings but removed during the first, so b appears once. Neither removal may
    // make the timer skip c or d.
    self = timer.AddTimeEvent({owner, 0, [&] { fired += 'b', timer.RemoveTimeEvent(self); }, 3});
    Note('c', 1);
    Note('d', 1);
    RunSeconds(5);
    EXPECT_EQ(fired, "abcd");
}

TEST_F(FrameworkTimer, AnEventAddedTwiceFiresTwice) {
    // Note has already added the event, so the same object is now listed twice and fires once for
    // each entry.
    timer.AddTimeEvent(Note('a', 0));
    RunSeconds(5);
    EXPECT_EQ(fired, "aa");
}

TEST_F(FrameworkTimer, AnActionThatThrowsIsCountedDown) {
    support::LogCapture log;
    // The throw uses up the firing: five frames log one fault, not five, and the event after it
    // still runs.
    timer.AddTimeEvent({owner, 0, [] { throw std::runtime_error("broken"); }});
    Note('a', 0);
    RunFrames(5);
    EXPECT_EQ(log.faults.size(), 1u);
    EXPECT_EQ(fired, "a");
}

TEST_F(FrameworkTimer, ADailySubscriberHearsOfOneNewDay) {
    struct Subscriber : IDailyRefresh {
        void OnDailyRefresh() override { ++calls; }
        int calls = 0;
    } subscriber;
    // Two seconds before midnight: the first check falls at 23:59:59, the second at 00:00:01.
    // Subscribing twice must still give one call.
    WallClock::SetManual(LocalTime{2024, 12, 31, 23, 59, 58}.ToUnix());
    timer.AddDailyRefreshEvent(subscriber);
    timer.AddDailyRefreshEvent(subscriber);
    RunSeconds(1);
    EXPECT_EQ(subscriber.calls, 0);
    RunSeconds(2);
    EXPECT_EQ(subscriber.calls, 1);
}

TEST_F(FrameworkTimer, AnActionThatClearsTheRestOfTheListEndsTheFramesPass) {
    struct Subscriber : IDailyRefresh {
        void OnDailyRefresh() override { ++calls; }
        int calls = 0;
    } subscriber;
    WallClock::SetManual(LocalTime{2025, 3, 4, 12}.ToUnix());
    timer.AddDailyRefreshEvent(subscriber);
    // The date moves on after subscribing, so a refresh is already due when the next frame runs.
    WallClock::SetManual(LocalTime{2025, 3, 5, 12}.ToUnix());

    std::shared_ptr<TimeEvent> self, later;
    // Removing itself and the event behind it leaves nothing more to walk. The pass ends there,
    // and the refresh that was due arrives one frame later.
    self = timer.AddTimeEvent({owner, 0, [&] { timer.RemoveTimeEvent(self), timer.RemoveTimeEvent(later); }});
    later = Note('x', 0);
    RunFrames(1);
    EXPECT_EQ(fired, "");
    EXPECT_EQ(subscriber.calls, 0);
    RunFrames(1);
    EXPECT_EQ(subscriber.calls, 1);
}

}  // namespace
}  // namespace game
