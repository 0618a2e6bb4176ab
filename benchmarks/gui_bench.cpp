/*
 * Times an engine page of song cards in four ways: a frame at rest, a frame under a drag,
 * collecting the overlay and drawing offscreen. The four share one page, which the setup hook
 * builds before the first timing. Each hands its work to a common loop that reports the mean
 * against a budget in milliseconds.
 */
#include "budget.hpp"
#include "engine/core/resources.hpp"
#include "engine/device/input.hpp"
#include "engine/render/display.hpp"
#include "engine/render/overlay.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/template.hpp"

namespace engine {
namespace {

constexpr int kCards = 12;

constexpr const char* kCard = R"(
Rect: {height: 200}
Image: {radius: 36, shadow: {blur: 24}}
Button:
children:
  - {Rect: {anchor: left, size: 150, margin: 24}, Image: {sprite: UI/Icons/note, radius: 24}}
  - {Rect: {margin: [200, 24, 300, 100]}, Text: {text: The title of a song, size: 44, color: $ink, align: left}}
  - {Rect: {margin: [200, 100, 300, 24]}, Text: {text: And who plays it, color: $ink, align: left}}
  - Rect: {anchor: right, size: [240, 110], margin: 24}
    Image: {color: $action, radius: full, lip: 10}
    Button:
    children: [{Text: {text: Play, size: 44, shadow: {}}}])";

// The name Content ties things together: ScrollRect scrolls that child, and BuildList looks it up
// as the parent of the cards.
constexpr const char* kPage = R"(
Canvas:
Image: {gradient: [$diamond, $ink]}
ScrollRect: {content: Content}
children:
  - {name: Content, Rect: {anchor: stretch-top}, ColumnLayout: {padding: 48, spacing: 24, fill: true}, SizeFitter: {height: true}})";

void BuildList(const benchmark::State&) {
    static bool built = false;
    // The library calls the hook before every run of every benchmark, so the flag keeps a second
    // page from being added.
    if (std::exchange(built, true)) return;
    Resources::AddBuiltInRoots();
    SceneObject& content = Template::Parse(kPage).Instantiate().Require("Content");
    for (int i = 0; i < kCards; ++i) Template::Parse(kCard).Instantiate(&content);
    // A first draw here keeps one-time drawing work out of the timed loops.
    Display::DrawOffscreen();
}

template <class Work>
void Measure(benchmark::State& state, double budgetMs, Work work) {
    double totalMs = 0;
    for (auto _ : state) totalMs += MeasureMs(work);
    ReportBudget(state, totalMs / state.iterations(), budgetMs, "ms");
}

void StepAListAtRest(benchmark::State& state) {
    Measure(state, 0.01, [] { Frame::Step(1.0 / 60); });
}

void StepAListUnderADrag(benchmark::State& state) {
    Input::PostPointerButton({540, 900}, true);
    // The step count lives in the closure and carries on between iterations: y runs from 901 to
    // 999, jumps back to 900 and starts again, so the pointer moves before every frame.
    Measure(state, 0.1, [step = 0]() mutable {
        Input::PostPointerMove({540, 900 + ++step % 100});
        Frame::Step(1.0 / 60);
    });
}

void PaintAList(benchmark::State& state) { Measure(state, 1, Overlay::Collect); }

void DrawAList(benchmark::State& state) {
    Measure(state, 12, [] { Display::DrawOffscreen(); });
}

BENCHMARK(StepAListAtRest)->Setup(BuildList)->Unit(benchmark::kMillisecond);
BENCHMARK(StepAListUnderADrag)->Setup(BuildList)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintAList)->Setup(BuildList)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawAList)->Setup(BuildList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
