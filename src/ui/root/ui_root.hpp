#pragma once

#include <array>

#include "engine/core/signal.hpp"
#include "ui/root/canvas_layer.hpp"
#include "ui/root/resource_bar.hpp"

namespace engine {
class Camera;
class Canvas;
class GuiRect;
}  // namespace engine

namespace game {

/// The top of the user interface: a canvas for each layer, and the items that all screens share. It survives scene
/// loads, so it is also the host for routines that must outlive a window.
class UIRoot final : public Component {
public:
    /// Made from the template "UI/UIRoot" if no scene has brought one.
    static UIRoot& Instance();
    static UIRoot* Find();

    Canvas& CanvasOf(ECanvasLayer layer) const;
    SceneObject& RootLayer(ECanvasLayer layer) const;
    SceneObject& SafeLayer(ECanvasLayer layer) const;
    Canvas& MainCanvas() const { return CanvasOf(ECanvasLayer::Main); }
    GuiRect& MainCanvasRts() const;

    /// Draws the 3D things on the layer "UI" among the canvases. Its world is the screen, in logical pixels.
    Camera* MainUICamera() const;

    /// Moves an object to a layer's safe area, where it stays in place on the screen.
    void PutOnCanvas(ECanvasLayer dest, SceneObject* target) const;

    /// Makes the items registered as "UIZMT", "UIResourceBar" and "UIFps". Only the bar starts shown.
    void CreateCommonComponent();
    void DestroyCommonComponent() { m_commonComponentExists = false; }
    bool CommonComponentExists() const { return m_commonComponentExists; }

    /// Each is null until `CreateCommonComponent`.
    IResourceBar* ResourceBar() const { return m_resourceBar; }
    UIItem* Fps() const { return m_fps; }
    UIItem* LanguageCycler() const { return m_languageCycler; }

    /// Shows or hides the resource bar, if there is one yet.
    static void ShowResourceBar(bool shown);

    /// The strip behind the banner ad, active while that is shown.
    SceneObject& BannerBottom() const { return *m_bannerBottom; }

    /// For the device, once the player has allowed access to their music.
    void OpenDIYSearchWndDirect() { DIYSearchRequested()(); }

    static Signal<>& DIYSearchRequested();

    void Fields(FieldList& fields) override;
    void Handlers(HandlerList& handlers) override;

private:
    void OnCreate() override;
    void Update(float) override { FitCamera(); }
    void FitCamera();

    std::array<Handle<SceneObject>, kCanvasLayerCount> m_layers;
    Handle<SceneObject> m_bannerBottom;
    Handle<SceneObject> m_camera;
    Handle<IResourceBar> m_resourceBar;
    Handle<UIItem> m_fps;
    Handle<UIItem> m_languageCycler;
    bool m_commonComponentExists = false;
};

}  // namespace game
