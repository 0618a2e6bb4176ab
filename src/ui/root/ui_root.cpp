/*
 * Keeps one UI root alive across scene loads and hands out its canvas layers, safe areas and
 * shared items. Creation claims the global handle `g_root`, which the static functions read, and a
 * second root destroys itself. The camera is refitted on every update, so that world units keep
 * matching screen pixels. The layers are filled from the template's fields, in the order of
 * `ECanvasLayer`, and the shared items come later from `CreateCommonComponent`.
 */
#include "ui/root/ui_root.hpp"

#include "engine/device/screen.hpp"
#include "engine/gui/canvas.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/handlers.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "framework/game_log.hpp"
#include "framework/gold_finger_manager.hpp"

namespace game {
namespace {

constexpr std::string_view kCanvasFields[kCanvasLayerCount] = {"mMainCanvas",   "mSubWindowCanvas", "mPopupCanvas",
                                                               "mMsgBoxCanvas", "mCommonCanvas",    "mGuideCanvas"};

Handle<UIRoot> g_root;

}  // namespace

REGISTER_COMPONENT(UIRoot);

UIRoot* UIRoot::Find() { return g_root; }

UIRoot& UIRoot::Instance() {
    // One that a loading scene has brought may not have had its creation hook yet.
    if (!g_root) g_root = FindComponent<UIRoot>();
    // The new object is not taken from this call: `OnCreate` must have set `g_root` by the time it
    // returns, or the line below has nothing to refer to.
    if (!g_root) Instantiate("UI/UIRoot");
    return *g_root;
}

void UIRoot::Fields(FieldList& fields) {
    for (int i = 0; i < kCanvasLayerCount; ++i) fields(kCanvasFields[i], m_layers[i]);
    fields("BannerBottom", m_bannerBottom)("mCamera", m_camera);
}

void UIRoot::Handlers(HandlerList& handlers) {
    handlers("OpenDIYSearchWndDirect", this, &UIRoot::OpenDIYSearchWndDirect);
}

void UIRoot::OnCreate() {
    if (g_root && g_root != this) {
        GameLog::Warn("WindowsRoot has exist! Destorying self");
        return Destroy(&Object());
    }
    g_root = this;
    KeepAcrossScenes(Object());
    FitCamera();
    GameLog::Info("WindowsRoot Awake");
}

void UIRoot::FitCamera() {
    // On a screen of 1920 by 1080 the camera stands at (960, 540) with a half-height of 540, so
    // the view spans 0 to 1080 upwards. Its depth is kept.
    m_camera->SetPosition({Screen::Size() / 2.0f, m_camera->Position().z});
    MainUICamera()->orthographicSize = Screen::Height() / 2;
}

Camera* UIRoot::MainUICamera() const { return m_camera->Get<Camera>(); }

SceneObject& UIRoot::RootLayer(ECanvasLayer layer) const { return *m_layers.at(static_cast<int>(layer)); }

SceneObject& UIRoot::SafeLayer(ECanvasLayer layer) const { return RootLayer(layer).Require("SafeArea"); }

Canvas& UIRoot::CanvasOf(ECanvasLayer layer) const { return RootLayer(layer).Require<Canvas>(); }

GuiRect& UIRoot::MainCanvasRts() const { return MainCanvas().Box(); }

void UIRoot::PutOnCanvas(ECanvasLayer dest, SceneObject* target) const {
    if (target) target->SetParent(&SafeLayer(dest), Keep::World);
}

void UIRoot::CreateCommonComponent() {
    m_commonComponentExists = true;
    SceneObject* guide = &RootLayer(ECanvasLayer::Guide);

    m_languageCycler = UIItem::Create("UIZMT", guide);
    if (m_languageCycler) m_languageCycler->SetActive(false);

    m_resourceBar = dynamic_cast<IResourceBar*>(UIItem::Create("UIResourceBar", &SafeLayer(ECanvasLayer::Common)));
    ShowResourceBar(true);

    m_fps = UIItem::Create("UIFps", guide);
    GoldFingerManager::showFps.Set(false);
    if (m_fps) m_fps->SetActive(false);
}

void UIRoot::ShowResourceBar(bool shown) {
    // Reads `g_root` and not `Instance()`, so that a call before the root exists does nothing
    // instead of creating one.
    IResourceBar* bar = g_root ? g_root->ResourceBar() : nullptr;
    if (bar && shown) bar->Show();
    if (bar && !shown) bar->Hide();
}

Signal<>& UIRoot::DIYSearchRequested() {
    static Signal<> signal;
    return signal;
}

}  // namespace game
