#include <algorithm>
#include <functional>

#include "engine/scene/reference.hpp"
#include "engine/scene/template_node.hpp"

namespace engine {
namespace {

constexpr int kDeepestUse = 32;

TemplateNode CompileDocument(const DataNode& document, const DataNode& arguments, int depth);
void Apply(const DataNode& description, TemplateNode& node, int depth);

std::vector<TemplateNode*> ChildrenOf(TemplateNode& node) {
    std::vector<TemplateNode*> children;
    for (TemplateNode& child : node.children) children.push_back(&child);
    return children;
}

void ApplyUse(const DataNode& use, const DataNode* with, TemplateNode& node, int depth) {
    const DataNode* document = LoadDocument(use.Text());
    if (!document) use.Fail("there is no template \"" + use.text + "\"");
    if (depth > kDeepestUse) use.Fail("this template uses itself");
    node = CompileDocument(*document, with ? *with : DataNode{}, depth + 1);
    if (node.name.empty()) node.name = use.text.substr(use.text.rfind('/') + 1);
}

void ApplyComponent(const DataNode& entry, TemplateNode& node) {
    auto part = std::ranges::find(node.parts, entry.key, [](const auto& other) { return other.fields.key; });
    if (part == node.parts.end()) {
        const ComponentFactory factory = FindComponentFactory(entry.key.substr(0, entry.key.find('#')));
        if (!factory) entry.Fail("unknown component \"" + entry.key + "\"");
        part = node.parts.insert(part, {.factory = factory, .fields = {.key = entry.key}});
    }
    if (entry.Map().empty()) return;

    part->fields.Merge(entry);
    if (const DataNode* enabled = entry.Find("enabled")) part->enabled = ReadAs<bool>({*enabled});
    std::erase_if(part->fields.items, [](const DataNode& field) { return field.key == "enabled"; });
}

void ApplyOverride(const DataNode& entry, TemplateNode& node, int depth) {
    TemplateNode* target = FollowReference(node, entry.key, ChildrenOf, std::mem_fn(&TemplateNode::name));
    if (!target) entry.Fail("there is no object \"" + entry.key + "\" to override");
    Apply(entry, *target, depth);
}

void Apply(const DataNode& description, TemplateNode& node, int depth) {
    const DataNode* use = description.Find("use");
    if (use) ApplyUse(*use, description.Find("with"), node, depth);

    FieldList plain;
    plain("name", node.name)("tag", node.tag)("active", node.active);
    plain("position", node.position)("rotation", node.rotation)("scale", node.scale);

    for (const DataNode& entry : description.Map()) {
        if (use && (entry.key == "use" || entry.key == "with")) continue;
        if (const Field* field = plain.Find(entry.key)) {
            field->ReadFrom({entry});
        } else if (entry.key == "layer") {
            node.layer = LayerNumber(entry.Text());
        } else if (entry.key == "children") {
            for (const DataNode& child : entry.List()) Apply(child, node.children.emplace_back(), depth);
        } else if (entry.key == "override") {
            for (const DataNode& target : entry.Map()) ApplyOverride(target, node, depth);
        } else {
            ApplyComponent(entry, node);
        }
    }
}

TemplateNode CompileDocument(const DataNode& document, const DataNode& arguments, int depth) {
    const DataNode* declared = document.Find("params");
    DataNode params = declared ? ExpandNames(*declared) : DataNode{};
    for (const DataNode& argument : arguments.Map()) {
        DataNode* param = params.Find(argument.key);
        if (!param) argument.Fail("unknown parameter \"" + argument.key + "\"");
        *param = argument;
    }

    DataNode description = ExpandNames(document, params);
    std::erase_if(description.items, [](const DataNode& entry) { return entry.key == "params"; });
    TemplateNode root;
    Apply(description, root, depth);
    return root;
}

}  // namespace

TemplateNode CompileTemplate(const DataNode& document) { return CompileDocument(document, {}, 0); }

}  // namespace engine
