/*
 * Queues short texts and turns them into lines one at a time. ShowMessage only adds to the queue;
 * Step, run each frame, takes the next text once the spacing is over, pushes the older lines up
 * and makes a new line from the hidden template. Each line then lives by its own tween sequence,
 * which removes it at the end unless newer lines push it out first.
 */
#include "screens/notices/hint_box_wnd.hpp"

#include "engine/gui/canvas_group.hpp"
#include "engine/gui/gui_tweens.hpp"
#include "engine/gui/text.hpp"
#include "engine/scene/template.hpp"
#include "ui/root/ui_root.hpp"

namespace game {
namespace {

constexpr size_t kMaxMessages = 2;
constexpr size_t kMaxOlderLines = 2;
// Longer than a rise takes, so a line can settle before the next push reads its position.
constexpr float kSpacingSeconds = 0.3f;
constexpr double kFadeSeconds = 0.15;
constexpr double kHoldSeconds = 1.5;
constexpr double kPushedOutSeconds = 0.3;
constexpr Vec2 kStart{0, -530};
constexpr float kRise = 50;

Tween Rise(SceneObject& line) {
    GuiRect& box = GuiRect::Of(line);
    // The goal is counted from where the line is now: the first rise leads from -530 to -480, the
    // next push to -430.
    return TweenAnchoredY(box, box.AnchoredPosition().y + kRise, kFadeSeconds);
}

Tween Fade(SceneObject& line, float alpha, double seconds) {
    return TweenAlpha(line.Require<CanvasGroup>(), alpha, seconds);
}

}  // namespace

void HintBoxWnd::Show(std::string msg) {
    GlobalFunc::OpenWnd<HintBoxWnd>();
    HintBoxWnd& window = Instance();
    window.ShowMessage(std::move(msg));
    window.WndObject()->SetParent(&UIRoot::Instance().RootLayer(window.CanvasLayer()), Keep::Local);
}

void HintBoxWnd::OnOpen() {
    m_lineTemplate = &Part("message");
    m_lineTemplate->SetActive(false);
    EveryFrame([this](float dt) { Step(dt); });
}

void HintBoxWnd::ShowMessage(std::string msg) {
    // A third waiting text is still accepted, a fourth is dropped. Step then trims the queue to
    // two from the front, so of three waiting texts the oldest is lost.
    if (mMessageQueue.size() > kMaxMessages) return;
    // With no line on screen there is nothing to keep a distance from, so the text appears at the
    // next step.
    if (mLines.empty()) mTimer = 0;
    mMessageQueue.push_back(std::move(msg));
}

void HintBoxWnd::Step(float dt) {
    if (mMessageQueue.empty()) return;
    while (mMessageQueue.size() > kMaxMessages) mMessageQueue.pop_front();
    if (mTimer > 0) {
        mTimer -= dt;
        return;
    }
    mTimer = kSpacingSeconds;
    // Must come before the new line is made, or that line would be pushed up as well.
    PushLinesUp();
    SpawnMessageLine(std::move(mMessageQueue.front()));
    mMessageQueue.pop_front();
}

void HintBoxWnd::PushLinesUp() {
    for (const Line& line : mLines) Rise(*line.object);

    // Two older lines may stay, which makes three with the one about to come. The list is newest
    // first, so the oldest is taken from the back.
    for (; mLines.size() > kMaxOlderLines; mLines.pop_back()) {
        const Line& oldest = mLines.back();
        // Stops the line's own sequence, which would fight over its alpha and later call Remove;
        // the fade below destroys the line instead.
        oldest.life.Kill();
        Fade(*oldest.object, 0, kPushedOutSeconds).OnComplete(*this, [line = oldest.object] { Destroy(line); });
    }
}

void HintBoxWnd::SpawnMessageLine(std::string msg) {
    SceneObject& line = Clone(*m_lineTemplate, WndObject());
    line.SetActive(true);
    GuiRect::Of(line).SetAnchoredPosition(kStart);
    line.Require<CanvasGroup>().SetAlpha(0);
    line.Require("Pill/Content").Require<Text>().SetText(std::move(msg));

    const Sequence life(line);
    // The line fades in while it rises, holds, and fades out: 0.15 + 1.5 + 0.15, or 1.8 seconds in
    // all.
    life.Append(Fade(line, 1, kFadeSeconds)).Join(Rise(line)).AppendInterval(kHoldSeconds);
    life.Append(Fade(line, 0, kFadeSeconds)).OnComplete(*this, [this, &line] { Remove(&line); });
    mLines.insert(mLines.begin(), {&line, life});
}

void HintBoxWnd::Remove(SceneObject* line) {
    // Taken off the list before it is destroyed, since PushLinesUp uses the object of every line
    // listed.
    std::erase_if(mLines, [line](const Line& shown) { return shown.object == line; });
    Destroy(line);
}

}  // namespace game
