#include <algorithm>
#include <utility>

#include "engine/core/fresh_start.hpp"
#include "engine/core/immortal.hpp"
#include "engine/device/screen.hpp"
#include "engine/gui/control.hpp"
#include "engine/gui/graphic.hpp"
#include "engine/gui/painter.hpp"
#include "engine/gui/surfaces.hpp"
#include "engine/render/gpu_slot.hpp"

namespace engine {
namespace {

constexpr int kSmallestAtlas = 2048;
constexpr int kLargestAtlas = 8192;
constexpr float kInvisibleAlpha = 1 / 512.0f;
constexpr float kInvisibleScale = 0.001f;

/// How far shadows, lips and overflowing text may reach beyond a rectangle that is itself out of sight.
constexpr float kOverhang = 200;

/// What the controls above a graphic do to it: a tint, and the scale of a press about some point.
struct Feedback {
    Color tint;
    float scale = 1;
    Vec2 shift{};
    bool grey = false;
};

struct Job {
    Graphic* graphic;
    Painter::Setting setting;
};

Feedback WithControl(Feedback outer, const GuiRect& box) {
    const Control* control = box.Object().Get<Control>();
    if (!control || !control->Enabled()) return outer;
    const float scale = control->DrawnScale();
    const Vec2 shift = box.ScreenArea().Centre() * (1 - scale);
    return {outer.tint * control->Colors().For(control->State()), outer.scale * scale,
            outer.shift + shift * outer.scale, outer.grey || control->DrawnGrey()};
}

Painter::Placement Place(const SceneObject& object, const Feedback& feedback) {
    const Mat4 world = object.WorldMatrix() * feedback.scale;
    return {Vec2(world[0]), Vec2(world[1]), Vec2(world[3]) + feedback.shift};
}

bool InSight(const Surface& surface) {
    const Rect reach = Insets::All(-kOverhang).Shrink(surface.box->ScreenArea());
    const Rect shown = Intersection(reach, surface.clip);
    return surface.alpha > kInvisibleAlpha && shown.width > 0 && shown.height > 0;
}

std::vector<Job> CollectJobs() {
    std::vector<Job> jobs;
    std::vector<Feedback> feedbacks;
    for (const Surface& surface : CollectSurfaces()) {
        Feedback& feedback =
            feedbacks.emplace_back(surface.outer < 0 ? Feedback{} : Feedback(feedbacks[surface.outer]));
        if (surface.alpha > kInvisibleAlpha) feedback = WithControl(feedback, *surface.box);
        if (!InSight(surface)) continue;

        const Painter::Placement placement = Place(surface.box->Object(), feedback);
        if (std::min(glm::length(placement.xAxis), glm::length(placement.yAxis)) < kInvisibleScale) continue;
        const Color tint = feedback.tint * kWhite.WithAlpha(surface.alpha);
        for (Component* component : surface.box->Object().Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component);
            if (!graphic || !graphic->Enabled()) continue;
            jobs.push_back({graphic, {placement, surface.key, surface.clip, tint, feedback.grey || graphic->Grey()}});
        }
    }
    std::ranges::stable_sort(jobs, {}, [](const Job& job) { return job.setting.key; });
    return jobs;
}

void PaintAll(const std::vector<Job>& jobs, Atlas& atlas, std::vector<OverlayBatch>& batches) {
    Painter painter(atlas, batches, Screen::Viewport().width / Screen::Width());
    for (const Job& job : jobs) {
        painter.Begin(job.setting);
        Guarded([&] { job.graphic->Paint(painter); });
    }
}

/// An atlas keeps no pixels of its own, so one that was filled in a graphics context that has ended is blank now.
struct CanvasAtlas {
    std::optional<Atlas> atlas;
    int contextsEndedBefore = 0;
};

const bool kFresh = FreshStart::Add([] { Immortal<CanvasAtlas>() = {}; });

/// A full atlas is emptied, and doubled only if one frame alone fills it. Emptying keeps its texture: the driver would
/// hold the old one's memory until the next frame, beside the new one's.
void DrawCanvases(std::vector<OverlayBatch>& batches) {
    auto& [atlas, contextsEndedBefore] = Immortal<CanvasAtlas>();
    const std::vector<Job> jobs = CollectJobs();
    if (jobs.empty()) return;
    if (std::exchange(contextsEndedBefore, GpuSlot::ContextsEnded()) != GpuSlot::ContextsEnded()) atlas.reset();
    if (!atlas) atlas.emplace(kSmallestAtlas);

    const size_t before = batches.size();
    PaintAll(jobs, *atlas, batches);
    for (int side = atlas->Side(); atlas->Overflowed() && side <= kLargestAtlas; side *= 2) {
        batches.resize(before);
        if (side == atlas->Side()) atlas->Empty();
        PaintAll(jobs, side == atlas->Side() ? *atlas : atlas.emplace(side, atlas->TakeLeftOut()), batches);
    }
    // A larger atlas may draw a big picture larger, so not all that was handed to it need have been asked for again.
    if (!atlas->Overflowed()) atlas->TakeLeftOut();
}

const bool kRegistered = Overlay::AddSource(DrawCanvases);

}  // namespace
}  // namespace engine
