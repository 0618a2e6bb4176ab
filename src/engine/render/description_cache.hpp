#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/fields.hpp"
#include "engine/core/fresh_start.hpp"

namespace engine {

/// Keeps what was built from a piece of data, so that every equal description gives the same thing. It lasts as long
/// as the program, as a static.
template <class Built>
class DescriptionCache {
public:
    /// A description's address may be another's in the next game, and a name another file's.
    DescriptionCache() {
        FreshStart::Add([this] {
            m_byAddress.clear();
            m_byContent.clear();
        });
    }
    DescriptionCache(const DescriptionCache&) = delete;

    template <class Build>
    Built Get(FieldSource source, Build&& build) {
        // Only a template's nodes stay where they are, and only they are read thousands of times.
        if (!source.object) return ByContent(source.node, build);
        const auto found = m_byAddress.find(&source.node);
        return found != m_byAddress.end() ? found->second : m_byAddress[&source.node] = ByContent(source.node, build);
    }

private:
    static std::string Spell(const DataNode& node) {
        std::string text = node.text + '[';
        for (const DataNode& item : node.items) text += item.key + ':' + Spell(item);
        return text + ']';
    }

    template <class Build>
    Built ByContent(const DataNode& node, Build& build) {
        const std::string key = Spell(node);
        const auto found = m_byContent.find(key);
        return found != m_byContent.end() ? found->second : m_byContent.emplace(key, build(node)).first->second;
    }

    std::unordered_map<const DataNode*, Built> m_byAddress;
    std::unordered_map<std::string, Built> m_byContent;
};

}  // namespace engine
