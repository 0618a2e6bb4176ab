/*
 * Carries out the steps of a script. A table maps the first word of a step to a handler, which
 * reads its arguments from the step, posts input or changes the engine's state, and lets the
 * driver run frames where the step needs them. Every failure, from a missing argument to an unmet
 * expectation, is thrown as an exception and so ends the script.
 */
#include <fmt/core.h>

#include <map>

#include "engine/device/input.hpp"
#include "engine/device/screen.hpp"
#include "engine/gui/hit_test.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/frame.hpp"
#include "engine/storage/preferences.hpp"
#include "playtest/driver.hpp"
#include "playtest/monkey.hpp"
#include "playtest/object_path.hpp"

namespace playtest {

using namespace engine;

namespace {

// The wait for `until`, `gone` and `tap` when the step gives no number of its own.
constexpr double kPatienceSeconds = 30;

void Require(bool holds, const std::string& problem) {
    if (!holds) throw std::runtime_error(problem);
}

bool Choice(const Step& step, const std::string& yes, const std::string& no) {
    // Anything but the two words is an error, so a misspelt `off` is not taken for a no.
    Require(step.Word(1) == yes || step.Word(1) == no, fmt::format("expected {} or {}", yes, no));
    return step.Word(1) == yes;
}

SceneObject& Existing(const std::string& path) {
    SceneObject* object = FindByPath(path);
    Require(object, "there is no such object");
    return *object;
}

Vec2 CentreOf(const std::string& path) {
    const SceneObject& object = Existing(path);
    auto area = Gui::VisibleArea(object);
    // An object with no visible part still has a place, which lets `poke` aim at something clipped
    // or covered.
    if (!area) area = Gui::ScreenArea(object);
    Require(area.has_value(), "it has no place on the screen");
    return area->Centre();
}

void Until(const Step& step, Driver& driver) {
    // The path is resolved again at each check, because the object may not exist yet or may be
    // replaced while waiting.
    Require(driver.RunUntil([&] { return IsShown(FindByPath(step.Word(1))); }, step.Number(2, kPatienceSeconds)),
            "it was not shown");
}

void Gone(const Step& step, Driver& driver) {
    Require(driver.RunUntil([&] { return !IsShown(FindByPath(step.Word(1))); }, step.Number(2, kPatienceSeconds)),
            "it is still shown");
}

void Poke(const Step& step, Driver& driver) {
    // Checks only that the object has a place, not that it is shown or would take the tap; `tap`
    // is the step that waits for that.
    const Vec2 point = CentreOf(step.Word(1));
    driver.Stroke(point, point, 0);
}

void Tap(const Step& step, Driver& driver) {
    const auto ready = [&] {
        SceneObject* object = FindByPath(step.Word(1));
        return IsShown(object) && Gui::WouldReceiveTap(*object);
    };
    if (!driver.RunUntil(ready, step.Number(2, kPatienceSeconds))) {
        // After a timeout the causes are told apart in order: Existing throws if there is no
        // object, then comes one that is hidden, and last one that is shown but would not receive
        // the tap.
        Require(IsShown(&Existing(step.Word(1))), "it was not shown");
        const SceneObject* hit = Gui::HitAt(CentreOf(step.Word(1)));
        // This always throws, so the stroke below is reached only when the control was ready.
        Require(false, "it takes no tap; the pointer would hit " + (hit ? hit->Path() : "nothing"));
    }
    Poke(step, driver);
}

void Drag(const Step& step, Driver& driver) {
    // The distance is given in shares of the screen: on a screen 1000 wide, `drag 0.25 0 0.3`
    // moves 250 to the side in 0.3 seconds. It starts at the centre of the screen unless a fourth
    // argument names an object.
    const Vec2 from = step.words.size() > 4 ? CentreOf(step.Word(4)) : Screen::Size() / 2.0f;
    driver.Stroke(from, from + Vec2(step.Number(1), step.Number(2)) * Screen::Size(), step.Number(3));
}

void Wheel(const Step& step, Driver& driver) {
    // The pointer has to be over the object before the wheel turns.
    Input::PostPointerMove(CentreOf(step.Word(2)));
    Input::PostWheel({0, step.Number(1)});
    driver.RunFrame();
}

void Type(const Step& step, Driver& driver) {
    // Without a focused field the text would go nowhere and the script would fail later, far from
    // the cause.
    Require(Input::HasTextFocus(), "no field has the focus");
    Input::PostText(step.Rest(1));
    driver.RunFrame();
}

void Press(const Step& step, Driver& driver) {
    using Input::Key;
    static const std::map<std::string, Key> kNamed{
        {"return", Key::Return}, {"escape", Key::Escape}, {"backspace", Key::Backspace}, {"space", Key::Space}};
    const std::string& name = step.Word(1);
    // A single character stands for its own key; longer names must be in the table, which also
    // keeps at() below from throwing.
    Require(name.size() == 1 || kNamed.contains(name), "there is no such key");
    for (const bool down : {true, false}) {
        Input::PostKey(name.size() == 1 ? Key{name[0]} : kNamed.at(name), down);
        // Press and release get a frame each, so the game sees the key held for one frame.
        driver.RunFrame();
    }
}

void Background(const Step& step, Driver&) {
    // Focus goes before the pause and comes back after it. The clock moves while the game is
    // paused, so the whole absence passes without a frame.
    Frame::NotifyFocus(false);
    Frame::NotifyPause(true);
    WallClock::AdvanceManual(step.Number(1));
    Frame::NotifyPause(false);
    Frame::NotifyFocus(true);
}

void Resize(const Step& step, Driver& driver) {
    Screen::SetWindowSize(static_cast<int>(step.Number(1)), static_cast<int>(step.Number(2)));
    driver.RunFrame();
}

void ExpectPreference(const std::string& key, const std::string& expected) {
    const auto value = Preferences::Find(key);
    // A missing preference reads as `unset`, so a script can expect that too.
    const std::string stored =
        value ? std::visit([](const auto& plain) { return fmt::format("{}", plain); }, *value) : "unset";
    // Floats may be written in more than one way: a stored 0.5 prints as `0.5`, yet an expected
    // `0.50` passes by value. The test for `unset` comes before stof, which would throw on that
    // word.
    const bool sameFloat = value && std::holds_alternative<float>(*value) && expected != "unset" &&
                           std::abs(std::get<float>(*value) - std::stof(expected)) < 1e-5f;
    Require(stored == expected || sameFloat, "it is " + stored);
}

void Expect(const Step& step, Driver&) {
    if (Choice(step, "pref", "text")) return ExpectPreference(step.Word(2), step.Rest(3));
    SceneObject& object = Existing(step.Word(2));
    Require(ShowsText(object, step.Rest(3)), "it shows" + ShownTexts(object));
}

void PrintTree(const SceneObject& object, int depth) {
    fmt::print("{:{}}{}{}\n", "", 2 * depth, object.Name(), object.ActiveSelf() ? "" : " (inactive)");
    // An inactive object is listed, but what lies inside it is not.
    if (!object.ActiveSelf()) return;
    for (const SceneObject* child : object.Children()) PrintTree(*child, depth + 1);
}

void Shot(const Step& step, Driver& driver) {
    driver.Screenshot(step.Word(1));
    // Read after the picture is taken. The factor 1.0 turns the counts into the floating-point
    // numbers that are recorded.
    const auto drawn = Display::LastFrame();
    driver.trace.Record(
        "shot", {{"name", step.Word(1)}, {"draws", 1.0 * drawn.drawCalls}, {"triangles", 1.0 * drawn.triangles}});
}

}  // namespace

void Perform(const Step& step, Driver& driver) {
    static const std::map<std::string, void (*)(const Step&, Driver&)> kSteps{
        {"wait", [](const Step& s, Driver& d) { d.RunFor(s.Number(1)); }},
        {"until", Until},
        {"gone", Gone},
        {"tap", Tap},
        {"poke", Poke},
        {"drag", Drag},
        {"wheel", Wheel},
        {"type", Type},
        {"press", Press},
        {"pilot", [](const Step& s, Driver& d) { d.pilotOn = Choice(s, "on", "off"); }},
        {"ads", [](const Step& s, Driver& d) { d.watchesAds = Choice(s, "auto", "manual"); }},
        {"stall", [](const Step& s, Driver& d) { d.RunFrame(s.Number(1) / 1000); }},
        {"background", Background},
        {"resize", Resize},
        {"monkey", [](const Step& s, Driver& d) { RunMonkey(d, s.Number(1)); }},
        {"expect", Expect},
        {"shot", Shot},
        {"tree", [](const Step& s, Driver&) { PrintTree(Existing(s.Word(1)), 0); }},
    };
    const auto found = kSteps.find(step.Word(0));
    // Names must match exactly, capitals included. The check comes only when the step's turn
    // comes, so the steps before an unknown one have already been played.
    Require(found != kSteps.end(), "there is no such step");
    found->second(step, driver);
}

}  // namespace playtest
