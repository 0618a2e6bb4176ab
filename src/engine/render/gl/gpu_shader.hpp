#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/gl/name.hpp"
#include "engine/render/shader.hpp"

namespace engine::gl {

inline constexpr GLuint kViewBlockBinding = 0;

/// A shader, compiled with some of its switches on.
class Program {
public:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    Program(const Shader& shader, uint32_t switches);

    GLuint Id() const { return m_name; }
    bool Linked() const { return m_problems.empty(); }
    const std::string& Problems() const { return m_problems; }

    /// Those that a material sets.
    const std::vector<Uniform>& Uniforms() const { return m_uniforms; }

private:
    void Attach(GLenum stage, const std::string& source);
    void ListUniforms();

    Name m_name{Name::Kind::Program};
    std::string m_problems;
    std::vector<Uniform> m_uniforms;
};

class GpuShader final : public GpuObject {
public:
    explicit GpuShader(const Shader& shader) : m_shader(shader) {}

    /// Bit i stands for switch i of the shader.
    const Program& Variant(uint32_t switches) {
        return m_variants.try_emplace(switches, m_shader, switches).first->second;
    }

private:
    const Shader& m_shader;
    std::map<uint32_t, Program> m_variants;
};

}  // namespace engine::gl
