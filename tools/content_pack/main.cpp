// Packs folders into resource groups with their manifests: the game's built-in data folder, or a content server's root.

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "content/manifests/manifest_text.hpp"
#include "engine/storage/digest.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/const.hpp"

namespace {

namespace fs = std::filesystem;
namespace manifest = game::manifest;

constexpr std::string_view kUsage = "usage: content_pack [--stamp FILE] OUTPUT VERSION [GROUP/FOLDER=SOURCE...]";

/// Source files by their names in the group.
using Files = std::map<std::string, fs::path>;
using Groups = std::map<std::string, Files>;

/// Every folder and file that a pack looked at: a file added to a folder, or taken from it, changes the folder's time.
using Inputs = std::vector<fs::path>;

std::string Hash(std::string_view bytes) { return engine::Base64(engine::Sha1(bytes)); }

void Write(const fs::path& path, const std::string& bytes) {
    if (engine::ReadFile(path) == bytes) return;
    if (!engine::WriteFileAtomically(path, bytes)) throw std::runtime_error("cannot write " + path.string());
}

/// The game asks for a sound without an extension, and for any cover as ".png". It tells both by their content.
std::string NameInGroup(const std::string& folder, fs::path file) {
    if (folder == "sounds") file.replace_extension();
    if (folder == "covers") file.replace_extension(".png");
    const std::string name = folder / file;
    if (!manifest::IsSafePath(name) || name.find('@') != std::string::npos) {
        throw std::runtime_error("a manifest cannot list " + name);
    }
    return name;
}

/// A later source wins over an earlier one.
void AddSource(Groups& groups, Inputs& inputs, const std::string& argument) {
    const size_t slash = argument.find('/');
    const size_t equals = argument.find('=');
    if (equals == std::string::npos || slash > equals) throw std::runtime_error(std::string(kUsage));

    Files& files = groups[argument.substr(0, slash)];
    const std::string folder = argument.substr(slash + 1, equals - slash - 1);
    const fs::path source = argument.substr(equals + 1);
    inputs.push_back(source);
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (entry.is_directory()) inputs.push_back(entry.path());
        if (!entry.is_regular_file()) continue;
        files[NameInGroup(folder, entry.path().lexically_relative(source))] = entry.path();
        inputs.push_back(entry.path());
    }
}

/// A path as a rule of the build names it, with its blanks, hashes and dollars escaped.
std::string InRule(const fs::path& path) {
    std::string escaped;
    for (const char c : path.string()) {
        if (c == ' ' || c == '#') escaped += '\\';
        if (c == '$') escaped += '$';
        escaped += c;
    }
    return escaped;
}

/// The build packs again only when the stamp is older than what it lists, so a start with nothing new packs nothing.
void WriteStamp(const fs::path& stamp, const Inputs& inputs) {
    std::string rule = InRule(stamp) + ":";
    for (const fs::path& input : inputs) rule += " \\\n  " + InRule(input);
    Write(stamp.string() + ".d", rule + "\n");
    if (!engine::WriteFileAtomically(stamp, "")) throw std::runtime_error("cannot write " + stamp.string());
}

manifest::GroupLine WriteGroup(const fs::path& output, int version, const std::string& group, const Files& files) {
    manifest::FileList list{version, static_cast<int>(files.size())};
    for (const auto& [name, source] : files) {
        const auto bytes = engine::ReadFile(source);
        if (!bytes) throw std::runtime_error("cannot read " + source.string());
        Write(output / manifest::ServerPath(group + "/" + name), *bytes);
        list.files.push_back({name, Hash(*bytes), static_cast<int>(bytes->size())});
    }
    const std::string text = Format(list, manifest::Form::Published);
    Write(output / (group + std::string(manifest::kExtension)), text);
    return {group, "", Hash(text), list.fileCount};
}

void Pack(std::vector<std::string> arguments) {
    std::optional<fs::path> stamp;
    if (arguments.size() >= 2 && arguments[0] == "--stamp") {
        stamp = arguments[1];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    const int version = arguments.size() < 2 ? 0 : std::atoi(arguments[1].c_str());
    if (version < 1) throw std::runtime_error(std::string(kUsage));
    const fs::path output = arguments[0];

    // The game forgets the downloads of a group that its built-in index does not list, so even empty ones are written.
    Groups groups{{game::Const::RES_GROUP, {}}, {game::Const::RES_GROUP1, {}}};
    Inputs inputs;
    for (size_t i = 2; i < arguments.size(); ++i) AddSource(groups, inputs, arguments[i]);

    // The index comes last, so that a folder that is being served never announces what it does not hold yet.
    manifest::Index index{version};
    for (const auto& [name, files] : groups) index.groups.push_back(WriteGroup(output, version, name, files));
    Write(output / game::Const::RES_BASE / game::Const::FILE_VERSION, Format(index));
    if (stamp) WriteStamp(*stamp, inputs);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Pack({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
