#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Something wrong in a data file. The text begins with the file's name and the line.
class DataError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// A piece of a YAML (or JSON) document that remembers where it was written.
struct DataNode {
    enum class Kind { Empty, Scalar, List, Map };

    Kind kind = Kind::Empty;
    std::string text;
    bool quoted = false;

    /// The entries of a list or a map, in the order written. Those of a map have a `key`.
    std::vector<DataNode> items;
    std::string key;

    std::shared_ptr<const std::string> file;
    int line = 0;

    static DataNode Scalar(std::string text);

    /// Throws `DataError`.
    static DataNode Parse(const std::string& yaml, const std::string& fileName);

    bool IsEmpty() const { return kind == Kind::Empty; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const DataNode* Find(std::string_view name) const;
    DataNode* Find(std::string_view name);

    /// These fail unless the node is of that kind. An empty node passes for an empty one of any kind.
    const std::string& Text() const;
    const std::vector<DataNode>& List() const;
    const std::vector<DataNode>& Map() const;

    /// Lays another node over this one: maps are merged key by key, and anything else is replaced.
    void Merge(const DataNode& over);

    [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace engine
