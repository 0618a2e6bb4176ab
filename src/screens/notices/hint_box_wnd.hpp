#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/animation/tween.hpp"
#include "ui/windows/window.hpp"

namespace game {

/// The toasts: short lines that slide up, stay a moment and fade. They never take the pointer.
class HintBoxWnd final : public Window<HintBoxWnd> {
public:
    /// The text is already localised. In a flood, some are dropped.
    static void Show(std::string msg);

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }
    bool CanBeActiveWindow() const override { return false; }

private:
    struct Line {
        Handle<SceneObject> object;
        Sequence life;
    };

    void OnOpen() override;

    void ShowMessage(std::string msg);
    void Step(float dt);
    void PushLinesUp();
    void SpawnMessageLine(std::string msg);
    void Remove(SceneObject* line);

    Handle<SceneObject> m_lineTemplate;
    std::deque<std::string> mMessageQueue;

    /// Newest first.
    std::vector<Line> mLines;

    /// Seconds until the next line may come. It runs only while a text waits.
    float mTimer = 0;
};

}  // namespace game
