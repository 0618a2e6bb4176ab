/*
 * Carries a window through its life: it is built from a template, registered with the
 * `WindowManager`, shown, hidden and at last taken apart. Changes that can alter which window is
 * active go through `SwitchingActive`, which compares the active window before and after and
 * notifies the two concerned. The hooks of derived classes run inside `Guarded` and may close the
 * window themselves, so steps that follow a hook check `m_object` or `m_closed` again. Closed
 * instances are held until the end of the frame, because their own methods may still be running.
 */
#include "ui/windows/window.hpp"

#include <set>
#include <utility>

#include "engine/animation/animator.hpp"
#include "engine/core/fresh_start.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/type_name.hpp"
#include "engine/gui/canvas.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/template.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/game_log.hpp"
#include "ui/fade.hpp"
#include "ui/items/control_helper.hpp"
#include "ui/root/ui_root.hpp"
#include "ui/windows/window_manager.hpp"

namespace game {
namespace {

const std::string kTemplateFolder = "UI/Window/";

/// Instances that nobody else may hold: fresh ones, and closed ones whose code may still be on the stack.
std::vector<std::shared_ptr<IWindow>> g_heldForThisFrame;

// The list is swapped out before its instances die, so a destructor that adopts another instance
// does not touch a vector that is being cleared.
const bool kReleasesWindows = Frame::AddSystem(Phase::Commit, [] { std::exchange(g_heldForThisFrame, {}); });

/// Loads a window's template the first time it is asked for, and answers whether this was that time. A template that
/// is missing counts as loaded too: opening its window then fails each time alike.
std::set<std::string, std::less<>> g_loadedTemplates;

const bool kFresh = FreshStart::Add([] {
    g_heldForThisFrame.clear();
    g_loadedTemplates.clear();
});

bool LoadTemplate(const std::string& prefabName) {
    if (!g_loadedTemplates.insert(prefabName).second) return false;
    Template::Load(kTemplateFolder + prefabName);
    return true;
}

/// Makes a change, and tells the windows concerned if another one is active after it.
void SwitchingActive(const std::function<void()>& change) {
    IWindow* before = WindowManager::ActiveWindow();
    change();
    IWindow* after = WindowManager::ActiveWindow();
    if (before == after) return;

    // `before` may just have been closed. Its instance is still valid, as `Close` holds it for the
    // frame, but its object is already gone when `OnDeactive` runs.
    if (before) before->Deactive();
    if (after) after->Active();
}

}  // namespace

IWindow* IWindow::FindOpen(const std::type_info& type) { return WindowManager::FindInstance(type); }

IWindow& IWindow::Adopt(std::shared_ptr<IWindow> instance) {
    return *g_heldForThisFrame.emplace_back(std::move(instance));
}

void IWindow::PreLoad(std::string_view prefabName) {
    const std::string name(prefabName);
    Log::Error(" start Create Prefab Name " + name);
    if (LoadTemplate(name)) Log::Error("Create Prefab Name " + name);
}

void IWindow::Open() {
    if (!m_object) return Build();

    SwitchingActive([this] {
        m_object->SetActive(true);
        SetAsLastSibling();
    });
}

void IWindow::Build() {
    const UIRoot& root = UIRoot::Instance();
    const bool inRoot = WinStyle.Contains(WindowStyle::InRootLayer);
    SceneObject& parent = inRoot ? root.RootLayer(CanvasLayer()) : root.SafeLayer(CanvasLayer());
    if (LoadTemplate(PrefabName())) GameLog::Debug("Create Prefab Name " + PrefabName());
    m_object = &Instantiate(kTemplateFolder + PrefabName(), &parent);
    m_object->SetName(PrefabName());
    m_closed = false;

    // Tracking comes before `OnOpen`, so that a lookup of the class from inside the hook finds
    // this instance instead of making a second one.
    WindowManager::Track(*this);
    Guarded([this] { OnOpen(); });
    if (!m_object) return;

    if (Camera* camera = WinStyle.Contains(WindowStyle::CullingMask) ? root.MainUICamera() : nullptr) {
        // Layer n gives a mask with bit n alone set; the former mask is kept for `Dismantle` to
        // put back.
        m_savedCullingMask = std::exchange(camera->cullingMask.bits, 1u << LayerNumber("GUI"));
    }
    SwitchingActive([this] { WindowManager::Add(*this); });
}

void IWindow::Show() {
    // The hook runs before the object is activated, and also when the window is already visible.
    Guarded([this] { OnShow(); });
    if (m_object && !Visible()) SwitchingActive([this] { m_object->SetActive(true); });
}

void IWindow::Hide() {
    if (Visible()) {
        SwitchingActive([this] {
            // This hook still sees the object active, whereas `OnHide` comes after the change and
            // runs even if the window was hidden already.
            Guarded([this] { BeforeDeactive(); });
            if (m_object) m_object->SetActive(false);
        });
    }
    Guarded([this] { OnHide(); });
}

void IWindow::Close() {
    // The flag is set before `OnClose` runs, so a nested `Close` from that hook returns here.
    // `CancelClose` resets it, and then nothing is dismantled.
    if (std::exchange(m_closed, true)) return;

    Adopt(shared_from_this());
    Guarded([this] { OnClose(); });
    if (m_closed) Dismantle();
}

void IWindow::Dismantle() {
    if (m_savedCullingMask) UIRoot::Instance().MainUICamera()->cullingMask.bits = *m_savedCullingMask;
    m_savedCullingMask.reset();
    m_fade.RenewLife();

    // Both steps form one change, so the next active window is told once, after this one has left
    // the list.
    SwitchingActive([this] {
        WindowManager::Remove(*this);
        Destroy(std::exchange(m_object, nullptr).Get());
    });
    // The items are moved to a local first, so one that edits `itemList` while closing does not
    // disturb the loop. They close from last to first.
    for (auto items = std::exchange(itemList, {}); !items.empty(); items.pop_back()) {
        if (items.back()) items.back()->Close();
    }
    RenewLife();
}

void IWindow::Active() {
    const UIRoot& root = UIRoot::Instance();
    if (root.CommonComponentExists() && WinStyle.Contains(WindowStyle::ShowResources)) {
        root.CanvasOf(ECanvasLayer::Common).SetSortingOrder(OwnCanvas().SortingOrder() + 1);
    }
    // Written before `OnActive`, so `IsFirstShow` is already false inside that hook.
    if (IsFirstShow()) Preferences::SetInt(FirstShowKey(), 0);
    Guarded([this] { OnActive(); });
}

void IWindow::Deactive() {
    Guarded([this] { OnDeactive(); });
}

void IWindow::FadeShow() {
    // A fully opaque window starts from 0, while one caught at 0.4 in a fade goes on from there.
    if (Group().Alpha() >= 1) Group().SetAlpha(0);
    FadeGroup(Group(), 1, m_fade, {});
}

void IWindow::FadeClose(bool needClose, std::function<void()> fadeOverFunc) {
    if (!m_object) return;

    FadeGroup(Group(), 0, m_fade, [this, needClose, fadeOverFunc = std::move(fadeOverFunc)] {
        if (needClose) Close();
        if (fadeOverFunc) fadeOverFunc();
    });
}

void IWindow::GotoPrevWindow() {
    GameLog::Debug(std::to_string(PrevWindow.size()));
    for (const auto& previous : std::exchange(PrevWindow, {})) {
        if (!previous) continue;
        GameLog::Debug(previous->PrefabName());
        previous->Show();
    }
    Close();
}

void IWindow::SetAsLastSibling() { m_object->SetAsLastSibling(); }

void IWindow::PlayCustomAnim(std::string_view animName) { m_object->Require<Animator>().Play(animName); }

void IWindow::OnClickedTimeOutQuit() { Frame::RequestQuit(); }

RoutineHandle IWindow::Start(Routine routine) { return ControlHelper::Attach(*m_object).Start(std::move(routine)); }

void IWindow::EveryFrame(std::function<void(float)> step) {
    ControlHelper::Attach(*m_object).OnUpdate = {*this, [step = std::move(step)] { step(Time::Delta()); }};
}

CanvasGroup& IWindow::Group() const { return m_object->GetOrAdd<CanvasGroup>(); }

Canvas& IWindow::OwnCanvas() const { return UIRoot::Instance().CanvasOf(CanvasLayer()); }

bool IWindow::IsFirstShow() const { return Preferences::GetInt(FirstShowKey(), 1) == 1; }

std::string IWindow::FirstShowKey() const { return "show_" + ClassName() + "_first"; }

// `typeid` gives the most derived class, but inside a constructor only the class being
// constructed.
std::string IWindow::ClassName() const { return TypeName(typeid(*this)); }

}  // namespace game
