/*
 * Times the renderer on a showcase scene: drawing a whole frame, and planning a frame for a level
 * of 14,000 moving boxes. Both prepare the scene through one helper, which also draws once before
 * any timing starts.
 */
#include "budget.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/render/display.hpp"
#include "engine/render/frame_plan.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/template.hpp"

namespace {

using namespace engine;

void ShowScene() {
    // Finding the asset means that an earlier run has set up the roots and the scene, so they are
    // not added twice.
    if (!Resources::Find("Showcase")) {
        Resources::AddBuiltInRoots();
        Resources::AddRoot(Resources::ShareFolder() + "/fixtures/render");
        Instantiate("Showcase");
    }
    Frame::Step(Time::kLongestStep);
    Display::DrawOffscreen();
}

void DrawAFrame(benchmark::State& state) {
    ShowScene();
    double total = 0;
    for (auto _ : state) total += MeasureMs([] { Display::DrawOffscreen(); });
    ReportBudget(state, total / state.iterations(), 16, "ms");
}
BENCHMARK(DrawAFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

/// The longest levels have this many pieces, all below one moving parent.
void CullAMovingLevel(benchmark::State& state) {
    ShowScene();
    const Template piece = Template::Parse("MeshRenderer: {mesh: {shape: Box}, material: {gloss: 1}}");
    SceneObject& level = SceneObject::Create("Level");
    // Three columns, with a new row every three pieces: piece 13999 lands at x 1, z 4666.
    for (int i = 0; i < 14000; ++i) piece.Instantiate({i % 3, 0, i / 3}, kNoRotation, &level);

    double total = 0;
    for (auto _ : state) {
        // Moving the parent before each plan changes the world position of every piece, so no plan
        // can reuse the last one's placements.
        level.Translate({0, 0, -0.2f});
        total += MeasureMs([] { FramePlan plan; });
    }
    ReportBudget(state, total / state.iterations(), 3, "ms");
}
BENCHMARK(CullAMovingLevel)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
