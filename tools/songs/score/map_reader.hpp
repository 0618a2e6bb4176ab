#pragma once

#include <yaml-cpp/yaml.h>

#include <set>
#include <string>

#include "songs/text.hpp"

namespace songs {

/// Reads a YAML map into variables, which keep their value where the map is silent.
class MapReader {
public:
    explicit MapReader(const YAML::Node& map) : m_map(map) {}

    YAML::Node Take(const std::string& key) {
        m_known.insert(key);
        return m_map[key];
    }

    template <class T>
    MapReader& operator()(const std::string& key, T& value) {
        if (const auto node = Take(key)) value = node.as<T>();
        return *this;
    }

    /// Fails on a key that nobody asked for: most likely it is misspelt.
    void Finish() const {
        for (const auto& entry : m_map) {
            const auto key = entry.first.as<std::string>();
            if (!m_known.contains(key)) Fail("line {}: '{}' means nothing here", entry.first.Mark().line + 1, key);
        }
    }

private:
    const YAML::Node m_map;
    std::set<std::string> m_known;
};

}  // namespace songs
