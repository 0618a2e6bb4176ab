/*
 * Builds one variant of a shader by compiling its single source twice, once with VERTEX and once
 * with FRAGMENT defined, and linking the two. Errors of both stages gather in `m_problems`, which
 * is empty only after success. The uniforms are listed only once the program has linked.
 */
#include "engine/render/gl/gpu_shader.hpp"

#include <array>

namespace engine::gl {

Program::Program(const Shader& shader, uint32_t switches) {
    // GLSL wants the version before all else, so the switches follow it.
    std::string header = "#version 300 es\n";
    for (size_t i = 0; i < shader.Switches().size(); ++i) {
        // A value of 5, binary 101, defines switches 0 and 2.
        if (switches >> i & 1) header += "#define " + shader.Switches()[i] + "\n";
    }
    Attach(GL_VERTEX_SHADER, header + "#define VERTEX\n" + shader.Source());
    Attach(GL_FRAGMENT_SHADER, header + "#define FRAGMENT\n" + shader.Source());
    glLinkProgram(m_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(m_name, log.size(), nullptr, log.data());
        m_problems = "the shader " + shader.Name() + " does not compile: " + m_problems + log.data();
        return;
    }
    const GLuint block = glGetUniformBlockIndex(m_name, "View");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(m_name, block, kViewBlockBinding);
    ListUniforms();
}

void Program::Attach(GLenum stage, const std::string& source) {
    const GLuint unit = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(unit, 1, &text, nullptr);
    glCompileShader(unit);

    GLint compiled = GL_FALSE;
    glGetShaderiv(unit, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(unit, log.size(), nullptr, log.data());
        m_problems += log.data();
    }
    glAttachShader(m_name, unit);
    // GL only marks the shader here, and frees it once no program has it attached.
    glDeleteShader(unit);
}

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(m_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_name, i, name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(m_name, name.data());
        // Members of a uniform block have location -1 and are left out, since a buffer supplies
        // them.
        if (location >= 0) m_uniforms.push_back({name.data(), location, type});
    }
}

}  // namespace engine::gl
