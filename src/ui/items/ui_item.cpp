/*
 * Makes UI items from templates or existing objects and runs their show, hide, fade and close
 * steps. Create and Adopt both end in SetObject, which places the object, hands the item to it as
 * a component and only then calls Initialize. Fade and Show share m_fade, the owner under which a
 * fade runs.
 */
#include "ui/items/ui_item.hpp"

#include <stdexcept>

#include "engine/core/type_name.hpp"
#include "engine/gui/image.hpp"
#include "engine/scene/template.hpp"
#include "framework/game_log.hpp"
#include "ui/fade.hpp"
#include "ui/root/ui_root.hpp"

namespace game {
namespace {

constexpr float kSameSizeWithin = 1e-5f;

SceneObject& MainLayer() { return UIRoot::Instance().RootLayer(ECanvasLayer::Main); }

Template LoadItemTemplate(const std::string& name) {
    // "Bar" is looked up as "UI/Items/Bar" first and as plain "Bar" second, so the items folder
    // wins when both exist.
    for (const std::string& path : {"UI/Items/" + name, name}) {
        if (const Template found = Template::Load(path)) return found;
    }
    throw std::runtime_error("Can not load prefab: " + name);
}

}  // namespace

UIItem* UIItem::Create(std::string_view className, SceneObject* parent) {
    const ComponentFactory factory = FindComponentFactory(className);
    std::unique_ptr<Component> made = factory ? factory() : nullptr;
    // An unknown name leaves the pointer null and a component of another kind fails the cast, so
    // both return null; the unique_ptr still destroys the latter.
    if (!dynamic_cast<UIItem*>(made.get())) return nullptr;
    return &CreateItem(std::unique_ptr<UIItem>(static_cast<UIItem*>(made.release())), parent, {});
}

UIItem& UIItem::CreateItem(std::unique_ptr<UIItem> item, SceneObject* parent, std::string_view name) {
    SceneObject& object = LoadItemTemplate(item->PrefabName()).Instantiate(parent ? parent : &MainLayer());
    object.SetName(item->PrefabName());
    return SetObject(std::move(item), object, parent, name);
}

UIItem& UIItem::SetObject(std::unique_ptr<UIItem> item, SceneObject& object, SceneObject* parent,
                          std::string_view name) {
    // An object that already has a parent stays there when none is given; only one without any
    // goes to the main layer.
    if (!parent && !object.Parent()) parent = &MainLayer();
    if (parent && !object.IsWithin(*parent)) object.SetParent(parent);
    if (!name.empty()) object.SetName(std::string(name));

    // The item must be on its object before Initialize, which looks up parts through it.
    auto& added = static_cast<UIItem&>(object.Add(std::move(item)));
    Guarded([&] { added.Initialize(); });
    return added;
}

std::string UIItem::PrefabName() const {
    const std::string className = TypeName(typeid(*this));
    // "game.Bar" becomes "Bar". Without a dot, rfind returns npos, which wraps to 0 when 1 is
    // added, so the whole name is kept.
    return className.substr(className.rfind('.') + 1);
}

void UIItem::Show() {
    // OnShow runs before the object is activated, and OnHide before it is deactivated.
    Guarded([this] { OnShow(); });
    m_fade.RenewLife();
    SetActive(true);
    Group().SetAlpha(1);
    // Undoes what Fade switched off, since a faded item no longer takes the pointer.
    Group().SetBlocksHits(true);
}

void UIItem::Hide() {
    Guarded([this] { OnHide(); });
    SetActive(false);
    Group().SetAlpha(0);
}

void UIItem::Close() {
    Guarded([this] { OnClose(); });
    GameLog::Info("Destroy {0}: {1}.", PrefabName(), Object().Name());
    Destroy(&Object());
}

void UIItem::Fade(std::function<void()> callback) {
    Group().SetBlocksHits(false);
    FadeGroup(Group(), 0, m_fade, std::move(callback));
}

void UIItem::SetData(std::any data) {
    m_data = std::move(data);
    OnUpdate();
}

void UIItem::SetSize(Vec2 size) {
    // Compares with the last size set here, not with the size that the template brought along.
    if (glm::distance(size, m_size) < kSameSizeWithin) return;

    m_size = size;
    rectTransform().SetSizeDelta(size);
    if (IsLayoutElement()) Object().GetOrAdd<LayoutElement>().SetPreferredSize(size);
}

bool UIItem::IsLayoutElement() const { return Object().Get<LayoutElement>() != nullptr; }

GuiRect& UIItem::rectTransform() const { return GuiRect::Of(Object()); }

CanvasGroup& UIItem::Group() const { return Object().GetOrAdd<CanvasGroup>(); }

void UIItem::SetGray(SceneObject& target, bool gray) {
    for (Graphic* graphic : target.GetAllInChildren<Graphic>(Inactive::Include)) {
        const Color color = graphic->GetColor();
        // Green and blue stay, while alpha becomes 1 either way: white turns from (1, 1, 1) to (0,
        // 1, 1) and back.
        graphic->SetColor({gray ? 0.0f : 1.0f, color.g, color.b, 1});
        if (auto* image = dynamic_cast<Image*>(graphic); image && !gray) image->SetMaterial(nullptr);
    }
}

}  // namespace game
