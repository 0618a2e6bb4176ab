/*
 * Loads shaders by name, keeps them for later calls and reads shader names out of descriptions.
 * `Find` joins the shared code, the shader's own code and the merged defaults into one `Shader`,
 * whose constructor then scans that text for switches. The other functions go through `Find` or
 * use the GPU slot of a shader already made.
 */
#include "engine/render/shader.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/resources.hpp"
#include "engine/core/text.hpp"
#include "engine/render/display.hpp"
#include "engine/render/gl/gpu_shader.hpp"
#include "engine/scene/template.hpp"

namespace engine {
namespace {

// The test must start its line: "#ifdef FOG" gives the switch FOG, while an indented one or an
// "#ifndef" is passed over. Repeats count once, in order of first appearance.
std::vector<std::string> SwitchesIn(std::string_view source) {
    constexpr std::string_view kTest = "#ifdef ";
    std::vector<std::string> switches;
    for (const std::string_view line : Split(source, "\n")) {
        if (!line.starts_with(kTest)) continue;
        const std::string_view name = Trim(line.substr(kTest.size()));
        if (name != "VERTEX" && name != "FRAGMENT" && !std::ranges::count(switches, name)) switches.emplace_back(name);
    }
    return switches;
}

DataNode DefaultsOf(const std::string& name) {
    const DataNode* defaults = LoadData("Shaders/" + name);
    return defaults ? *defaults : DataNode{};
}

}  // namespace

Shader::Shader(std::string name, std::string source, DataNode defaults)
    : m_name(std::move(name)),
      m_source(std::move(source)),
      m_defaults(std::move(defaults)),
      m_switches(SwitchesIn(m_source)) {}

const Shader* Shader::Find(std::string_view name) {
    static std::map<std::string, Shader> loaded;
    const std::string key = ToLowerAscii(name);
    if (const auto found = loaded.find(key); found != loaded.end()) return &found->second;

    const DataNode own = DefaultsOf(key);
    // Only one step is followed: a `shader` entry in the base's own data is not looked up in turn,
    // so the base must have code.
    const std::string base = own.Find("shader") ? own.Find("shader")->Text() : key;
    const auto code = Resources::Read("Shaders/" + base, {".glsl"});
    if (!code) return nullptr;

    DataNode defaults = DefaultsOf(base);
    defaults.Merge(own);
    // The `#line` makes compile errors count from the shader's own code instead of from the shared
    // text above it.
    const std::string source = Resources::Read("Shaders/Common.inc").value_or("") + "#line 1\n" + *code;
    // Map nodes do not move, so the pointer stays valid as more shaders are loaded.
    return &loaded.try_emplace(key, std::string(name), source, std::move(defaults)).first->second;
}

const Shader& Shader::Require(std::string_view name) {
    if (const Shader* shader = Find(name)) return *shader;
    throw std::runtime_error(fmt::format("there is no shader \"{}\"", name));
}

bool Shader::IsSupported() const {
    Display::EnsureOpen();
    return m_gpu.Get<gl::GpuShader>(*this).Variant(0).Linked();
}

void Read(FieldSource source, const Shader*& shader) {
    const std::string& name = source.node.Text();
    shader = name.empty() ? nullptr : Shader::Find(name);
    if (!shader && !name.empty()) source.node.Fail(fmt::format("there is no shader \"{}\"", name));
}

}  // namespace engine
