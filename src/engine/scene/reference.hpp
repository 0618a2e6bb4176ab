#pragma once

#include <string_view>

namespace engine {

/// Follows a path whose names may each lie at any depth below the one before, preferring a child to a deeper match.
/// It serves objects and the template nodes that they are made from, which `children` and `name` open up.
template <class Node, class Children, class Name>
Node* FollowReference(Node& scope, std::string_view path, Children children, Name name) {
    const size_t slash = path.find('/');
    for (Node* child : children(scope)) {
        if (name(*child) != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        if (Node* found = FollowReference(*child, path.substr(slash + 1), children, name)) return found;
    }
    for (Node* child : children(scope)) {
        if (Node* found = FollowReference(*child, path, children, name)) return found;
    }
    return nullptr;
}

}  // namespace engine
