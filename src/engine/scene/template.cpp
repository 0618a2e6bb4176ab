/*
 * Compiles documents into node trees that are kept for good, and builds live objects from them in
 * three steps. `MakeTree` creates all objects and components, `ReadFields` fills in the fields
 * once every possible target of a reference exists, and `Awaken` then attaches the components and
 * activates the objects. Callers adjust the placement or the active flag between the last two
 * steps, so that the hooks already see the final values.
 */
#include "engine/scene/template.hpp"

#include <deque>
#include <map>

#include "engine/core/immortal.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/component_hooks.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/template_node.hpp"

namespace engine {
namespace {

struct Templates {
    // A deque, because appending leaves earlier roots where they are. Templates and the `m_origin`
    // of objects point at these nodes.
    std::deque<TemplateNode> roots;
    std::map<const DataNode*, const TemplateNode*> byDocument;
};

const TemplateNode* Store(const DataNode& document, std::string_view name) {
    TemplateNode& root = Immortal<Templates>().roots.emplace_back(CompileTemplate(document));
    // A nameless root takes the last part of the resource name: "fx/Spark" gives "Spark". Without
    // a slash, `rfind` returns npos, adding 1 wraps it to 0, and the whole name is used.
    if (root.name.empty()) root.name = name.substr(name.rfind('/') + 1);
    return &root;
}

const TemplateNode* LoadRoot(std::string_view name) {
    const DataNode* document = LoadDocument(name);
    if (!document) return nullptr;
    const TemplateNode*& root = Immortal<Templates>().byDocument[document];
    // If compiling throws, the entry stays null, so the next request tries again.
    if (!root) root = Store(*document, name);
    return root;
}

/// Leaves the fields unread, because they may refer to objects and components that come later.
SceneObject& MakeTree(const TemplateNode& node, SceneObject* parent) {
    SceneObject& object = SceneTree::Make(node.name, parent, Scene::Active(), &node);
    object.SetTag(node.tag);
    if (node.layer) object.SetLayer(*node.layer);
    // Sets the bare flag. No hook may run while the tree is incomplete.
    SceneTree::PresetActive(object, node.active);
    object.SetLocalPosition(node.position);
    if (node.rotation != Vec3{}) object.SetLocalEuler(node.rotation);
    object.SetLocalScale(node.scale);
    // Components and children are added in the order of the node's lists, because `ReadFields`
    // matches them up by index.
    for (const auto& part : node.parts) ComponentHooks::Adopt(object, part.factory()).SetEnabled(part.enabled);
    for (const TemplateNode& child : node.children) MakeTree(child, &object);
    return object;
}

void ReadFields(const TemplateNode& node, SceneObject& object, FieldList& fields) {
    for (size_t i = 0; i < node.parts.size(); ++i) {
        if (node.parts[i].fields.items.empty()) continue;
        // One list serves the whole tree, so the previous component's fields have to go first.
        fields.Clear();
        object.Components()[i]->Fields(fields);
        fields.ReadFrom({node.parts[i].fields, &object});
    }
    for (size_t i = 0; i < node.children.size(); ++i) ReadFields(node.children[i], *object.Children()[i], fields);
}

const TemplateNode& Existing(const TemplateNode* node) {
    if (!node) throw std::logic_error("there is no template to instantiate");
    return *node;
}

}  // namespace

SceneObject& BuildObjects(const TemplateNode& node, SceneObject* parent) {
    SceneObject& top = MakeTree(node, parent);
    try {
        FieldList fields;
        ReadFields(node, top, fields);
    } catch (...) {
        // A fault in a field must not leave a half-read tree in the scene.
        DestroyNow(&top);
        throw;
    }
    return top;
}

void Awaken(const std::vector<SceneObject*>& tops) {
    // The components are gathered from all the trees before the first hook runs, as hooks may add
    // objects or components and so disturb the walk. All of the gathered ones are attached before
    // `RefreshActive` enables any.
    std::vector<Component*> components;
    for (SceneObject* top : tops) {
        top->Walk([&](SceneObject& object) {
            components.insert(components.end(), object.Components().begin(), object.Components().end());
        });
    }
    for (Component* component : components) ComponentHooks::Attach(*component);
    SceneTree::RefreshActive(tops);
    for (SceneObject* top : tops) {
        if (top->Parent()) ComponentHooks::ChildrenChanged(*top->Parent());
    }
}

Template Template::Load(std::string_view name) {
    Template loaded;
    // If loading throws, `loaded` keeps its null root, which is the empty template.
    Guarded([&] { loaded.m_root = LoadRoot(name); });
    return loaded;
}

Template Template::Require(std::string_view name) {
    if (const TemplateNode* root = LoadRoot(name)) return Template(root);
    throw DataError("there is no template \"" + std::string(name) + "\"");
}

Template Template::Parse(const std::string& yaml, const std::string& fileName) {
    // The parsed document is a temporary, so its address cannot serve as a key in `byDocument`.
    // Each call compiles and stores another root, even for the same text.
    return Template(Store(DataNode::Parse(yaml, fileName), fileName));
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& top = BuildObjects(Existing(m_root), parent);
    Awaken({&top});
    return top;
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    SceneObject& top = BuildObjects(Existing(m_root), parent);
    // World values are converted to local ones through the parent. The scale stays as the template
    // wrote it.
    top.SetPosition(position);
    top.SetRotation(rotation);
    Awaken({&top});
    return top;
}

SceneObject& Clone(SceneObject& original, SceneObject* parent) {
    // The origin is the node that this very object was made from, so a child can be cloned without
    // the rest of its template. An object made without a template has no origin, and `Existing`
    // throws.
    SceneObject& copy = BuildObjects(Existing(SceneTree::Origin(original)), parent);
    copy.SetName(original.Name());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    SceneTree::PresetActive(copy, original.ActiveSelf());
    Awaken({&copy});
    return copy;
}

void Read(FieldSource source, Template& value) {
    const std::string& name = source.node.Text();
    value = Template::Load(name);
    // Empty text is no fault, so a field may be left without a template.
    if (!value && !name.empty()) source.node.Fail("cannot load the template \"" + name + "\"");
}

}  // namespace engine
