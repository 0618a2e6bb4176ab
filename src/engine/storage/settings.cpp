/*
 * Hands settings to the readers that were declared for them. `Declare` registers a reader under a
 * key; `LoadFile` parses a file into entries, `Assign` splits a KEY=VALUE text for `Set`, and both
 * ways end in `Apply`. A key must be declared before a value for it arrives, or `Apply` reports it
 * as unknown.
 */
#include "engine/storage/settings.hpp"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/storage/file_system.hpp"
#include "engine/storage/user_folders.hpp"

namespace engine::Settings {
namespace {

using Readers = std::multimap<std::string, std::function<void(const DataNode&)>, std::less<>>;

// Built at the first call, so static initialisers elsewhere can declare settings in whatever order
// they run.
Readers& Declared() {
    static Readers readers;
    return readers;
}

std::string KnownKeys() {
    std::vector<std::string_view> keys;
    for (const auto& [key, read] : Declared()) keys.push_back(key);
    return fmt::format("{}", fmt::join(keys, ", "));
}

void Apply(std::string_view key, const DataNode& value) {
    const auto [first, last] = Declared().equal_range(key);
    if (first == last) value.Fail(fmt::format("there is no setting \"{}\"; there are {}", key, KnownKeys()));
    // A key may have several readers, and the value goes to them in turn.
    for (auto setting = first; setting != last; ++setting) setting->second(value);
}

}  // namespace

std::string DefaultFile() { return UserFolders::Config() + "/tempotide/settings.yaml"; }

void LoadFile(const std::string& path) {
    // A missing file is no error; one that exists but can't be read is.
    if (!FileExists(path)) return;
    const auto text = ReadFile(path);
    if (!text) throw std::runtime_error("Cannot read " + path);
    const DataNode root = DataNode::Parse(*text, path);
    for (const DataNode& entry : root.Map()) Apply(entry.key, entry);
}

void Assign(std::string_view assignment) {
    // The first sign splits, so "a=b=c" sets `a` to "b=c".
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) throw std::runtime_error(fmt::format("\"{}\" is not KEY=VALUE", assignment));
    Set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

void Set(std::string_view key, std::string_view value) {
    try {
        Apply(key, DataNode::Scalar(std::string(value)));
    } catch (const DataError& error) {
        throw std::runtime_error(fmt::format("{}={}: {}", key, value, error.what()));
    }
}

void Declare(std::string_view key, std::function<void(const DataNode&)> read) {
    Declared().emplace(key, std::move(read));
}

}  // namespace engine::Settings
