/*
 * Loads YAML resources and replaces the names in them, with one cache for documents as written and
 * one for expanded data. Templates start from the written form, because their parameters differ
 * from use to use; `LoadData` knows only the theme and can keep its result.
 */
#include <map>

#include "engine/core/immortal.hpp"
#include "engine/core/resources.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/template_node.hpp"

namespace engine {
namespace {

constexpr std::string_view kMergeKey = "<<";

struct Documents {
    // Keyed by path, so names that lead to the same file share one document. Map entries do not
    // move, so the addresses handed out stay valid and can serve as keys in `expanded`.
    std::map<std::string, DataNode> written;
    std::map<const DataNode*, DataNode> expanded;
};

const DataNode& Theme() {
    static const DataNode none;
    const DataNode* theme = LoadDocument("theme");
    return theme ? *theme : none;
}

DataNode Lookup(const DataNode& use, const DataNode& params) {
    const std::string_view name = std::string_view(use.text).substr(1);
    // A parameter hides a theme value of the same name.
    if (const DataNode* param = params.Find(name)) return *param;
    const DataNode* themed = Theme().Find(name);
    if (!themed) use.Fail(use.text + " is neither a parameter nor in the theme");
    if (use.file == themed->file && use.line <= themed->line) use.Fail(use.text + " is used before it is defined");
    return ExpandNames(*themed);
}

}  // namespace

const DataNode* LoadDocument(std::string_view name) {
    const auto path = Resources::Find(name, {".yaml"});
    if (!path) return nullptr;
    auto& written = Immortal<Documents>().written;
    if (!written.contains(*path)) {
        // The right side is evaluated first, so a document that fails to parse leaves no entry
        // behind and throws again next time.
        written[*path] = DataNode::Parse(Resources::Read(name, {".yaml"}).value_or(""), std::string(name) + ".yaml");
    }
    return &written[*path];
}

DataNode ExpandNames(const DataNode& node, const DataNode& params) {
    // Only a whole, unquoted scalar counts as a name. A quoted "$ink" stays text.
    if (node.IsScalar() && !node.quoted && node.text.starts_with('$')) {
        DataNode value = Lookup(node, params);
        // The value arrives with the key of its definition. For `color: $ink` it has to be filed
        // under `color`.
        value.key = node.key;
        return value;
    }

    DataNode expanded{node.kind, node.text, node.quoted, {}, node.key, node.file, node.line};
    for (const DataNode& item : node.items) {
        if (item.key != kMergeKey) expanded.items.push_back(ExpandNames(item, params));
    }
    if (const DataNode* base = node.Find(kMergeKey)) {
        DataNode merged = ExpandNames(*base, params);
        // The node's own items are laid over the base, which may itself be a `$name`. Only the
        // items are taken over, so the node keeps its own key and place in the file.
        merged.Merge(expanded);
        expanded.items = merged.Map();
    }
    return expanded;
}

const DataNode* LoadData(std::string_view name) {
    const DataNode* document = LoadDocument(name);
    if (!document) return nullptr;
    auto& expanded = Immortal<Documents>().expanded;
    if (!expanded.contains(document)) expanded[document] = ExpandNames(*document);
    return &expanded[document];
}

const DataNode& ThemeValue(std::string_view name) {
    const DataNode* theme = LoadData("theme");
    const DataNode* value = theme ? theme->Find(name) : nullptr;
    if (!value) throw DataError("the theme has no " + std::string(name));
    return *value;
}

}  // namespace engine
