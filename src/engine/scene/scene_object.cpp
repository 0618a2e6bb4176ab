/*
 * Carries out changes to the object tree and has components told of them. SceneTree holds the
 * links and ComponentHooks delivers the notices; a method that changes the tree finishes the links
 * before any notice goes out, so hooks see the new shape. Lookups by name walk downwards, and
 * destruction is handed to SceneTree.
 */
#include "engine/scene/scene_object.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/component_hooks.hpp"
#include "engine/scene/scene_tree.hpp"

namespace engine {

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = SceneTree::Make(std::move(name), parent, Scene::Active());
    SceneTree::RefreshActive(object);
    if (parent) ComponentHooks::ChildrenChanged(*parent);
    return object;
}

std::string SceneObject::Path() const { return Parent() ? Parent()->Path() + "/" + m_name : m_name; }

void SceneObject::SetActive(bool active) {
    // Setting the value it already has sends no notice and refreshes nothing.
    if (std::exchange(m_activeSelf, active) == active) return;
    SceneTree::RefreshActive(*this);
    if (Parent()) ComponentHooks::ChildrenChanged(*Parent());
}

SceneObject& SceneObject::Root() { return Parent() ? Parent()->Root() : *this; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    SceneObject* const formerParent = Parent();
    if (parent == formerParent) return;
    // IsWithin counts an object as within itself, so this also refuses to make it its own parent.
    // A cycle would send Path, Root and IsWithin into endless recursion.
    if (parent && (parent->IsWithin(*this) || !parent->Alive())) {
        throw std::logic_error("cannot put " + Path() + " below " + parent->Path());
    }

    // The world values must be read before the object is unlinked, as they depend on the former
    // parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SceneTree::Unlink(*this);
    SceneTree::Link(*this, parent, SceneTree::SceneOf(*this));
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of 1, WorldScale gives just what the new parents contribute.
        SetLocalScale(Vec3(1));
        Vec3 local = WorldScale();
        // If the object measured 6 in the world and its new parents contribute 2, its local scale
        // becomes 3. An axis on which they contribute 0 cannot be restored and gets 1, which
        // avoids dividing by zero.
        for (int i = 0; i < 3; ++i) local[i] = local[i] == 0 ? 1 : scale[i] / local[i];
        SetLocalScale(local);
    }

    // The object's components hear of the move before the refresh below brings any change in their
    // active state.
    ComponentHooks::ParentChanged(*this, keep);
    SceneTree::RefreshActive(*this);
    if (formerParent) ComponentHooks::ChildrenChanged(*formerParent);
    if (parent) ComponentHooks::ChildrenChanged(*parent);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (Parent() && Parent()->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = SceneTree::Siblings(*this);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = SceneTree::Siblings(*this);
    std::erase(siblings, this);
    // The object is already out of the list, so the limit is the number of the others: among four
    // siblings, index 10 becomes 3, the last place, and a negative one becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (Parent()) ComponentHooks::ChildrenChanged(*Parent());
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        // If the rest of the path fails below this child, the next child of the same name is
        // tried.
        if (SceneObject* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::Require(std::string_view path) const {
    if (SceneObject* found = Find(path)) return *found;
    throw std::logic_error(Path() + " has no " + std::string(path));
}

SceneObject* SceneObject::Search(std::string_view name, Inactive inactive) {
    // Unlike Find, this ignores case, looks at any depth and starts with the object itself, even
    // if that is inactive.
    if (EqualsIgnoringCase(m_name, name)) return this;
    for (SceneObject* child : m_children) {
        if (!child->m_activeSelf && inactive == Inactive::Skip) continue;
        if (SceneObject* found = child->Search(name, inactive)) return found;
    }
    return nullptr;
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    // Adopt takes over ownership, so from here on the component is reached through the reference.
    Component& added = ComponentHooks::Adopt(*this, std::move(component));
    ComponentHooks::Attach(added);
    ComponentHooks::Refresh(added);
    return added;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

void SceneObject::OnMoved() { SceneTree::Moved()(*this); }

void Destroy(SceneObject* object) {
    // Null is ignored, here and in DestroyNow.
    if (object) SceneTree::DestroyLater(*object);
}

void DestroyNow(SceneObject* object) {
    if (object) SceneTree::DestroyNow(*object);
}

int LayerNumber(std::string_view name) {
    constexpr size_t kLayerCount = 32;
    static std::vector<std::string> names{"Default"};
    // Names get numbers in the order in which they are first asked for: Default is 0 and the first
    // new name 1. A number can therefore differ between runs if that order does.
    const size_t number = std::ranges::find(names, name) - names.begin();
    // Numbers 0 to 31 can be given out. A known name is found below the limit, so only a 33rd name
    // throws.
    if (number == kLayerCount) throw std::length_error("no layer is left for " + std::string(name));
    if (number == names.size()) names.emplace_back(name);
    return static_cast<int>(number);
}

}  // namespace engine
