/*
 * Turns YAML text into a tree of `DataNode` values that no longer depends on yaml-cpp. `Parse`
 * loads the text and `Convert` copies it recursively, stamping each node with the shared file name
 * and its line. Readers then go through the checked accessors, and `Merge` lays one tree over
 * another. Problems end in a `DataError`, mostly by way of `Fail`.
 */
#include "engine/core/data_node.hpp"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// An alias can refer to the node that holds it.
constexpr int kDeepestNesting = 100;

DataNode Convert(const YAML::Node& source, const std::shared_ptr<const std::string>& file, int depth) {
    DataNode node{.file = file, .line = source.Mark().line + 1};
    if (depth > kDeepestNesting) node.Fail("nested too deeply");

    if (source.IsScalar()) {
        node.kind = DataNode::Kind::Scalar;
        node.text = source.Scalar();
        // yaml-cpp gives a quoted scalar without an explicit tag the tag "!", which tells "12" in
        // quotes from a plain 12.
        node.quoted = source.Tag() == "!";
    } else if (source.IsSequence()) {
        node.kind = DataNode::Kind::List;
        for (const YAML::Node& item : source) node.items.push_back(Convert(item, file, depth + 1));
    } else if (source.IsMap()) {
        node.kind = DataNode::Kind::Map;
        for (const auto& entry : source) {
            DataNode item = Convert(entry.second, file, depth + 1);
            item.key = entry.first.Scalar();
            // Errors should point at the key, since the value may start on a later line.
            item.line = entry.first.Mark().line + 1;
            // `Find` answers only for maps, so `kind` has to be set before this loop. The item is
            // not yet in the list, so a match is an earlier entry.
            if (node.Find(item.key)) item.Fail(fmt::format("\"{}\" is given twice", item.key));
            node.items.push_back(std::move(item));
        }
    }
    return node;
}

}  // namespace

DataNode DataNode::Scalar(std::string text) { return {.kind = Kind::Scalar, .text = std::move(text)}; }

DataNode DataNode::Parse(const std::string& yaml, const std::string& fileName) {
    try {
        return Convert(YAML::Load(yaml), std::make_shared<const std::string>(fileName), 0);
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0.
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

const DataNode* DataNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &DataNode::key);
    return IsMap() && found != items.end() ? &*found : nullptr;
}

DataNode* DataNode::Find(std::string_view name) { return const_cast<DataNode*>(std::as_const(*this).Find(name)); }

const std::string& DataNode::Text() const {
    if (!IsScalar() && !IsEmpty()) Fail("expected a single value");
    return text;
}

const std::vector<DataNode>& DataNode::List() const {
    if (!IsList() && !IsEmpty()) Fail("expected a list");
    return items;
}

const std::vector<DataNode>& DataNode::Map() const {
    if (!IsMap() && !IsEmpty()) Fail("expected names with values");
    return items;
}

void DataNode::Merge(const DataNode& over) {
    if (!IsMap() || !over.IsMap()) {
        // The assignment below also copies the other node's key, file and line. Only the key is
        // kept, because the parent map finds this node by it.
        std::string ownKey = std::move(key);
        *this = over;
        key = std::move(ownKey);
        return;
    }
    for (const DataNode& item : over.items) {
        if (DataNode* own = Find(item.key)) {
            // Laying {b: {d: 3}} over {a: 1, b: {c: 2}} gives {a: 1, b: {c: 2, d: 3}}; a list or
            // an empty value would replace `b` whole.
            own->Merge(item);
        } else {
            items.push_back(item);
        }
    }
}

void DataNode::Fail(std::string_view problem) const {
    // A node built in code, as by `Scalar`, has no file, so its message is the problem alone.
    throw DataError(file ? fmt::format("{}:{}: {}", *file, line, problem) : std::string(problem));
}

}  // namespace engine
