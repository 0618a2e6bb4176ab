/*
 * Flattens a document and all that it uses into one tree of nodes. `ApplyDocument` fills in the
 * parameters and names, then `Apply` writes the result onto a node, going back through
 * `ApplyInclude` for each further document. Everything is written onto the same node in turn, so
 * what comes later wins: first `use`, then `include`, then the description's own entries.
 */
#include <algorithm>
#include <functional>

#include "engine/scene/reference.hpp"
#include "engine/scene/template_node.hpp"

namespace engine {
namespace {

// Depth counts nested documents along one chain, not in total. The outermost has depth 0 and the
// check fails above 32, so 33 nested documents pass and the next one is reported.
constexpr int kDeepestUse = 32;

void ApplyDocument(const DataNode& document, const DataNode& arguments, TemplateNode& node, int depth);
void Apply(const DataNode& description, TemplateNode& node, int depth);

std::vector<TemplateNode*> ChildrenOf(TemplateNode& node) {
    std::vector<TemplateNode*> children;
    for (TemplateNode& child : node.children) children.push_back(&child);
    return children;
}

void ApplyInclude(const DataNode& name, const DataNode* with, TemplateNode& node, int depth) {
    if (name.IsList()) {
        // The documents of a list are laid over the same node in order, each with the same
        // arguments.
        for (const DataNode& each : name.items) ApplyInclude(each, with, node, depth);
        return;
    }
    const DataNode* document = LoadDocument(name.Text());
    if (!document) name.Fail("there is no template \"" + name.text + "\"");
    if (depth > kDeepestUse) name.Fail("this template uses itself");
    ApplyDocument(*document, with ? *with : DataNode{}, node, depth + 1);
}

void ApplyUse(const DataNode& use, const DataNode* with, TemplateNode& node, int depth) {
    const std::string& name = use.Text();
    // `use` starts afresh, whereas `include` adds to what is there. In an override, `use`
    // therefore replaces the target along with its components and children.
    node = {};
    ApplyInclude(use, with, node, depth);
    if (node.name.empty()) node.name = name.substr(name.rfind('/') + 1);
}

void ApplyComponent(const DataNode& entry, TemplateNode& node) {
    // The whole key identifies a part, but only the piece before '#' selects the factory. "Sprite"
    // and "Sprite#2" are thus two components of one type, and writing "Sprite#2" again changes the
    // second.
    auto part = std::ranges::find(node.parts, entry.key, [](const auto& other) { return other.fields.key; });
    if (part == node.parts.end()) {
        const ComponentFactory factory = FindComponentFactory(entry.key.substr(0, entry.key.find('#')));
        if (!factory) entry.Fail("unknown component \"" + entry.key + "\"");
        part = node.parts.insert(part, {.factory = factory, .fields = {.key = entry.key}});
    }
    if (entry.Map().empty()) return;

    part->fields.Merge(entry);
    if (const DataNode* enabled = entry.Find("enabled")) part->enabled = ReadAs<bool>({*enabled});
    // `enabled` belongs to the part and is not a field of the component, so it must not reach
    // `ReadFields`.
    std::erase_if(part->fields.items, [](const DataNode& field) { return field.key == "enabled"; });
}

void ApplyOverride(const DataNode& entry, TemplateNode& node, int depth) {
    // The search covers only children that exist by now: those from `use` and `include`, and those
    // from entries handled earlier.
    TemplateNode* target = FollowReference(node, entry.key, ChildrenOf, std::mem_fn(&TemplateNode::name));
    if (!target) entry.Fail("there is no object \"" + entry.key + "\" to override");
    Apply(entry, *target, depth);
}

void Apply(const DataNode& description, TemplateNode& node, int depth) {
    const DataNode* use = description.Find("use");
    const DataNode* include = description.Find("include");
    const DataNode* with = description.Find("with");
    // When both are present, `with` holds the arguments of `include`, and `use` gets none.
    if (use) ApplyUse(*use, include ? nullptr : with, node, depth);
    if (include) ApplyInclude(*include, with, node, depth);

    // These fields refer straight to the node's members. A key that is not written leaves its
    // value as `use` or `include` set it.
    FieldList plain;
    plain("name", node.name)("tag", node.tag)("active", node.active);
    plain("position", node.position)("rotation", node.rotation)("scale", node.scale);

    for (const DataNode& entry : description.Map()) {
        // A `with` that has neither `use` nor `include` beside it is not skipped and ends up being
        // treated as a component name.
        if (&entry == use || &entry == include || (&entry == with && (use || include))) continue;
        if (const Field* field = plain.Find(entry.key)) {
            field->ReadFrom({entry});
        } else if (entry.key == "layer") {
            node.layer = LayerNumber(entry.Text());
        } else if (entry.key == "children") {
            // Children are appended to those already there, not matched by name. Changing an
            // existing child takes `override`.
            for (const DataNode& child : entry.List()) Apply(child, node.children.emplace_back(), depth);
        } else if (entry.key == "override") {
            for (const DataNode& target : entry.Map()) ApplyOverride(target, node, depth);
        } else {
            ApplyComponent(entry, node);
        }
    }
}

void ApplyDocument(const DataNode& document, const DataNode& arguments, TemplateNode& node, int depth) {
    const DataNode* declared = document.Find("params");
    // Defaults are expanded without parameters, so they may name theme values but not each other.
    DataNode params = declared ? ExpandNames(*declared) : DataNode{};
    for (const DataNode& argument : arguments.Map()) {
        DataNode* param = params.Find(argument.key);
        // Only declared parameters can be passed. With `size: 1` declared and `size: 3` passed,
        // `$size` becomes 3 below.
        if (!param) argument.Fail("unknown parameter \"" + argument.key + "\"");
        *param = argument;
    }

    DataNode description = ExpandNames(document, params);
    // `params` has done its work. Left in, it would be taken for a component.
    std::erase_if(description.items, [](const DataNode& entry) { return entry.key == "params"; });
    Apply(description, node, depth);
}

}  // namespace

TemplateNode CompileTemplate(const DataNode& document) {
    TemplateNode root;
    ApplyDocument(document, {}, root, 0);
    return root;
}

}  // namespace engine
