#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/view.hpp"

namespace engine {
class CanvasGroup;
class GuiRect;
}  // namespace engine

namespace game {

/// A reusable piece of UI that is no window, such as a bar or a list card. It is made from its template by `Create`
/// and then sits on that object as a component, so hold it by `Handle`. `REGISTER_COMPONENT` lets it be made by name.
class UIItem : public Component, public View {
public:
    /// Without a parent the item goes on the main canvas.
    template <class T>
    static T& Create(SceneObject* parent, std::string_view name = {}) {
        return static_cast<T&>(CreateItem(std::make_unique<T>(), parent, name));
    }

    /// By registered class name. Null if that names no item.
    static UIItem* Create(std::string_view className, SceneObject* parent);

    /// Makes a T of an object that exists.
    template <class T>
    static T& Adopt(SceneObject& object, SceneObject* parent = nullptr, std::string_view name = {}) {
        return static_cast<T&>(SetObject(std::make_unique<T>(), object, parent, name));
    }

    /// The template, at the top of the assets or in "UI/Items/". By default it has the name of the class.
    virtual std::string PrefabName() const;

    void Show();
    void Hide();

    /// Destroys the object, and the item with it, at the end of the frame.
    void Close();

    /// Stops taking the pointer, fades out, and then calls back.
    void Fade(std::function<void()> callback = {});

    void SetActive(bool active) { Object().SetActive(active); }
    bool NeedShow() const { return !Object().ActiveSelf(); }

    const std::any& Data() const { return m_data; }
    void SetData(std::any data);

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size);

    GuiRect& rectTransform() const;
    CanvasGroup& Group() const;

    /// Takes the red out of every picture and text in `target`, or puts it back.
    static void SetGray(SceneObject& target, bool gray);

protected:
    /// Once, when the object is in place, whether active or not: look up the parts and bind them here.
    virtual void Initialize() {}

    /// `SetData` was called.
    virtual void OnUpdate() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnClose() {}

    /// Whether `SetSize` also tells a layout group.
    virtual bool IsLayoutElement() const;

private:
    static UIItem& CreateItem(std::unique_ptr<UIItem> item, SceneObject* parent, std::string_view name);
    static UIItem& SetObject(std::unique_ptr<UIItem> item, SceneObject& object, SceneObject* parent,
                             std::string_view name);

    SceneObject* ViewObject() const override { return &Object(); }
    const Owner& ViewOwner() const override { return *this; }

    std::any m_data;
    Vec2 m_size{};
    Owner m_fade;
};

}  // namespace game
