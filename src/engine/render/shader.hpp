#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/render/gpu_slot.hpp"

namespace engine {

/// A GLSL resource in "Shaders/", with a YAML file of the same name that holds its materials' defaults. That file
/// may name another `shader` to start from, in place of code. A shader stays for the process. See docs/rendering.md.
class Shader {
public:
    /// By its name below "Shaders/", such as "Toon". Null if there is none.
    static const Shader* Find(std::string_view name);

    /// Like `Find`, but throws when there is none.
    static const Shader& Require(std::string_view name);

    Shader(std::string name, std::string source, DataNode defaults);

    const std::string& Name() const { return m_name; }
    const std::string& Source() const { return m_source; }
    const DataNode& Defaults() const { return m_defaults; }

    /// The names that the source tests with `#ifdef` and that a material can define.
    const std::vector<std::string>& Switches() const { return m_switches; }

    /// Whether it compiles on this device. Asking opens the display.
    bool IsSupported() const;

    GpuSlot& Gpu() const { return m_gpu; }

private:
    std::string m_name;
    std::string m_source;
    DataNode m_defaults;
    std::vector<std::string> m_switches;
    mutable GpuSlot m_gpu;
};

/// A shader's name.
void Read(FieldSource source, const Shader*& shader);

}  // namespace engine
