/*
 * Draws a frame from a fresh plan. The camera passes, and the overlay up to its last hard-edged
 * part, go into `m_world`, which is copied with smoothing into `m_picture`; the rest of the
 * overlay goes straight there. Without passes or hard edges, `m_picture` alone is used. The
 * painter's current target carries over from step to step, so their order matters.
 */
#include "engine/render/gl/frame_drawer.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/scene/frame.hpp"

namespace engine::gl {
namespace {

bool HasHardEdges(const DrawCall& call) { return call.mesh && call.material->WritesDepth(); }

}  // namespace

const Target& FrameDrawer::Draw(int width, int height) {
    Resize(width, height);
    const FramePlan plan;
    m_painter.BeginFrame(plan.Data());

    // Flat shapes alone have soft edges of their own: smoothing them would be work for nothing.
    const bool smoothed = !plan.Passes().empty() || std::ranges::any_of(plan.OverlayCalls(), HasHardEdges);
    m_painter.SetTarget(smoothed ? *m_world : *m_picture);
    // The targets are reused, so without this the last frame would remain wherever nothing is
    // drawn.
    if (plan.Passes().empty() || plan.Passes().front().camera->backdrop == Backdrop::None) m_painter.Clear(kBlack);
    for (const FramePlan::Pass& pass : plan.Passes()) DrawPass(pass);
    DrawOverlay(plan.OverlayCalls(), smoothed ? &plan.ScreenView() : nullptr);

    // Only now may game code run: the plan points into the scene.
    m_painter.UseView(plan.Passes().empty() ? plan.ScreenView() : *plan.Passes().back().view);
    Frame::NotifyPostRender();
    return *m_picture;
}

void FrameDrawer::Resize(int width, int height) {
    // Both targets are made together, so checking one is enough.
    if (m_picture && m_picture->Width() == width && m_picture->Height() == height) return;
    m_world.emplace(width, height);
    m_picture.emplace(width, height);
}

void FrameDrawer::DrawPass(const FramePlan::Pass& pass) {
    if (!pass.drawsSky && pass.camera->backdrop != Backdrop::None) m_painter.Clear(pass.camera->backgroundColor);
    // Lets a later camera draw over an earlier one, whatever their depths.
    m_painter.ClearDepth();
    for (const DrawCall& call : pass.calls) m_painter.Draw(call);
    RunEffects(pass);
}

void FrameDrawer::RunEffects(const FramePlan::Pass& pass) {
    for (Component* component : pass.camera->Object().Components()) {
        auto* effect = component->ActiveAndEnabled() ? dynamic_cast<ImageEffect*>(component) : nullptr;
        const MaterialRef material = effect ? effect->EffectMaterial() : nullptr;
        if (!material) continue;
        const GLbitfield depth = pass.camera->depthTextureMode & kDepthTexture ? GL_DEPTH_BUFFER_BIT : 0;
        // The effect reads this copy while it draws into `m_world`, as a shader must not sample
        // its own target. `m_picture` is free for this until the overlay is drawn.
        m_world->CopyTo(*m_picture, GL_COLOR_BUFFER_BIT | depth);
        m_painter.SetTarget(*m_world);
        m_painter.DrawEffect(*pass.view, *material, *m_picture);
    }
}

void FrameDrawer::DrawOverlay(const std::vector<DrawCall>& calls, const View* smoothingView) {
    const DrawCall* lastInDepth = nullptr;
    const auto draw = [&](const DrawCall& call) {
        // Nothing is hidden by the depth of what sorts below it.
        if (!call.flat) {
            if (!lastInDepth || lastInDepth->key != call.key || lastInDepth->view != call.view) m_painter.ClearDepth();
            lastInDepth = &call;
        }
        m_painter.Draw(call);
    };

    // Only what has hard edges is smoothed: text and images would merely blur.
    const auto soft = std::find_if(calls.rbegin(), calls.rend(), HasHardEdges).base();
    // Calls that follow with the same key as the last hard-edged one still need its depth, so they
    // go in before the target changes. With keys 1 hard, 2 hard, 2 blended and 3 text, the first
    // three are smoothed and the text is not.
    const auto sharesDepth = [&](const DrawCall& call) { return soft != calls.begin() && call.key == soft[-1].key; };
    const auto rest = std::find_if_not(soft, calls.end(), sharesDepth);
    std::for_each(calls.begin(), rest, draw);

    if (smoothingView) {
        m_painter.SetTarget(*m_picture);
        m_painter.CopyThrough(*smoothingView, m_smoothing, *m_world);
    }
    std::for_each(rest, calls.end(), draw);
}

}  // namespace engine::gl
