/*
 * Turns draw calls into GL state and instanced draws. BeginFrame uploads the frame's vertices,
 * instances and indices, which later calls read by offset; SetTarget must come before clipped
 * draws, as clipping scales by the target's size. Draw then passes through UseView, UseMaterial
 * and Submit, which upload the view block, pick a program variant with its uniforms, textures and
 * fixed state, and draw the geometry. The constructor sets up the attribute arrays, divisors and
 * depth function once, and the other methods rely on them.
 */
#include "engine/render/gl/painter.hpp"

#include <cstddef>

#include "engine/core/log.hpp"
#include "engine/device/screen.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/gl/gpu_mesh.hpp"
#include "engine/render/gl/gpu_texture.hpp"

namespace engine::gl {
namespace {

struct Attribute {
    GLint floats;
    size_t offset;
};

/// In the order of their locations in "Shaders/Common.inc". The four vectors of an `Instance` follow them.
constexpr Attribute kVertexAttributes[] = {{3, offsetof(Vertex, position)},
                                           {3, offsetof(Vertex, normal)},
                                           {2, offsetof(Vertex, uv)},
                                           {4, offsetof(Vertex, color)},
                                           {1, offsetof(Vertex, glow)}};
constexpr GLuint kFirstInstanceAttribute = std::size(kVertexAttributes);
// An `Instance` is read as whole vectors, so its size must stay a multiple of a Vec4. With five
// vertex attributes before them, its four vectors take locations 5 to 8.
constexpr GLuint kInstanceAttributes = sizeof(Instance) / sizeof(Vec4);

// With a buffer bound, GL takes a byte offset into it where its signature asks for a pointer.
const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

bool IsOn(std::string_view name, const DrawCall& call) {
    const Material& material = *call.material;
    if (name == "BLENDED") return material.blend != Blend::Opaque;
    if (!name.starts_with("HAS_")) return material.HasKeyword(name);
    // Only "HAS" is cut off, because the underscore belongs to the property: "HAS_MainTex" asks
    // about "_MainTex". A vector that was set to zero counts as absent, just like one never set.
    const std::string_view property = name.substr(std::string_view("HAS").size());
    return (call.texture && property == kMainTexture) || material.GetTexture(property) ||
           material.GetVector(property) != Vec4{};
}

const Program& ProgramFor(const DrawCall& call) {
    const Shader& shader = call.material->GetShader();
    uint32_t switches = 0;
    // Bit i stands for the shader's switch i, so with the first and third on the variant is 1 + 4
    // = 5. The order of the switches thus decides which variant is meant.
    for (size_t i = 0; i < shader.Switches().size(); ++i) switches |= uint32_t{IsOn(shader.Switches()[i], call)} << i;
    return shader.Gpu().Get<GpuShader>(shader).Variant(switches);
}

/// Shaders put out colours that are already multiplied by their alpha.
void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    // Multiply gives source * target + target * (1 - alpha). A source of 0.25 with alpha 0.5 over
    // 0.8 makes 0.2 + 0.4 = 0.6, and a fully transparent one leaves the target as it was.
    glBlendFunc(blend == Blend::Multiply ? GL_DST_COLOR : GL_ONE,
                blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

Vec4 UniformValue(const Material& material, std::string_view name) {
    constexpr std::string_view kPlacement = "_ST";
    if (!name.ends_with(kPlacement)) return material.GetVector(name);
    // "_MainTex_ST" is not looked up as a vector: it is put together from the scale of "_MainTex"
    // in x and y and its offset in z and w.
    name.remove_suffix(kPlacement.size());
    return {material.TextureScale(name), material.TextureOffset(name)};
}

}  // namespace

Painter::Painter() {
    for (GLuint i = 0; i < kFirstInstanceAttribute + kInstanceAttributes; ++i) {
        glEnableVertexAttribArray(i);
        // The comparison gives 0 for vertex attributes, which advance with each vertex, and 1 for
        // those that advance once per instance.
        glVertexAttribDivisor(i, i >= kFirstInstanceAttribute);
    }
    // A bound sampler overrides the texture's own filters and wrapping. What is not set here keeps
    // GL's defaults: linear magnification and, for the tiled sampler, repeating.
    glSamplerParameteri(m_tiledSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(m_overlaySampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(m_overlaySampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(m_overlaySampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Painter::BeginFrame(const FrameData& data) {
    Name::DeleteDropped();
    Fill<Vertex>(GL_ARRAY_BUFFER, m_vertices, data.vertices, GL_STREAM_DRAW);
    Fill<Instance>(GL_ARRAY_BUFFER, m_instances, data.instances, GL_STREAM_DRAW);
    Fill<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, m_indices, data.indices, GL_STREAM_DRAW);
    // UseView compares addresses, and a view of this frame may lie where one of the last frame
    // did, so forgetting it forces a new upload.
    m_view = nullptr;
    m_stats = {};
}

void Painter::SetTarget(const Target& target) {
    target.Bind();
    m_pixelsPerUnit = Vec2(target.Width(), target.Height()) / Screen::Size();
}

void Painter::Clear(Color color) {
    // The scissor test also limits glClear, so a clip left by an earlier draw would keep part of
    // the target from being cleared.
    SetClip(std::nullopt);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::ClearDepth() {
    SetClip(std::nullopt);
    // glClear leaves depth alone while the depth mask is off, as it is after a material that does
    // not write depth.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Painter::Draw(const DrawCall& call) {
    UseView(*call.view);
    if (UseMaterial(call)) Submit(call, m_instances);
}

void Painter::DrawNow(const Mesh& mesh, const Material& material, const Instance& instance) {
    Fill<Instance>(GL_ARRAY_BUFFER, m_loneInstance, {&instance, 1}, GL_STREAM_DRAW);
    DrawCall call{.material = &material, .mesh = &mesh, .flat = true};
    if (!UseMaterial(call)) return;
    // The state set by UseMaterial holds for the whole mesh, so only the index range changes from
    // one submesh to the next.
    for (; call.subMesh < mesh.SubMeshCount(); ++call.subMesh) Submit(call, m_loneInstance);
}

void Painter::DrawEffect(const View& view, const Material& material, const Target& source) {
    // The overrides go into a copy, so the caller's material stays as it is. Draw finishes with
    // the call before returning, so the copy need not live longer.
    Material covering = material;
    covering.depthTest = false;
    covering.doubleSided = true;
    // While this is set, BindTexture takes the main and depth textures from the source. It must be
    // reset, or later draws would sample the source instead of their own textures.
    m_effectSource = &source;
    Draw({.view = &view, .material = &covering, .mesh = &FullScreenMesh()});
    m_effectSource = nullptr;
}

void Painter::CopyThrough(const View& view, const Material& material, const Target& source) {
    const Display::FrameStats counted = m_stats;
    DrawEffect(view, material, source);
    m_stats = counted;
}

void Painter::UseView(const View& view) {
    // A view changed in place after its upload is not uploaded again until another view or a new
    // frame comes between.
    if (m_view == &view) return;
    m_view = &view;
    Fill<ViewUniforms>(GL_UNIFORM_BUFFER, m_viewBlock, {&view.Uniforms(), 1}, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, kViewBlockBinding, m_viewBlock);
}

bool Painter::UseMaterial(const DrawCall& call) {
    const Program& program = ProgramFor(call);
    if (!program.Linked()) {
        // The insertion succeeds only the first time, so a program that failed to link is logged
        // once, though its draws are skipped every time.
        if (m_reported.insert(&program).second) Log::Fault(program.Problems());
        return false;
    }
    glUseProgram(program.Id());
    SetUniforms(program, call);

    const Material& material = *call.material;
    SetBlend(material.blend);
    Switch(GL_DEPTH_TEST, material.depthTest && !call.flat);
    glDepthMask(material.WritesDepth());
    Switch(GL_CULL_FACE, !material.doubleSided && !call.flat);
    // Mirroring reverses the winding of triangles on screen, so the front face is swapped too;
    // otherwise culling would remove the wrong side.
    glFrontFace(call.mirrored ? GL_CCW : GL_CW);
    SetClip(call.clip);
    return true;
}

void Painter::SetUniforms(const Program& program, const DrawCall& call) {
    GLint unit = 0;
    for (const auto& [name, location, type] : program.Uniforms()) {
        const Vec4 value = UniformValue(*call.material, name);
        // Each call reads as many floats from the start of the vector as the type needs. Only
        // samplers use up a texture unit, and uniforms of other types are left unset.
        switch (type) {
            case GL_FLOAT: glUniform1fv(location, 1, &value.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(location, 1, &value.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(location, 1, &value.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(location, 1, &value.x); break;
            case GL_SAMPLER_2D:
                BindTexture(unit, name, call);
                glUniform1i(location, unit++);
                break;
        }
    }
}

void Painter::BindTexture(GLint unit, const std::string& property, const DrawCall& call) {
    glActiveTexture(GL_TEXTURE0 + unit);
    const bool isMain = property == kMainTexture;
    if (m_effectSource && (isMain || property == "_CameraDepthTexture")) {
        glBindTexture(GL_TEXTURE_2D, isMain ? m_effectSource->ColorTexture() : m_effectSource->DepthTexture());
        // Without a sampler object the filters and wrapping set in Target::Attach apply, which
        // keeps depth at nearest filtering.
        glBindSampler(unit, 0);
        return;
    }
    const TextureRef own = call.material->GetTexture(property);
    // The call's texture replaces the material's, but only for the main property. The last
    // fallback ensures that there is a texture to bind.
    const Texture& texture = isMain && call.texture ? *call.texture : own ? *own : *m_white;
    GpuTexture::Bind(texture);
    glBindSampler(unit, call.flat && isMain ? m_overlaySampler : m_tiledSampler);
}

void Painter::SetClip(const std::optional<Rect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // The edges are rounded rather than the size, so neighbouring clips meet without a gap. At 1.5
    // pixels per unit, 0..3.5 and 3.5..6 become 0..5 and 5..9.
    const Vec2 low = glm::round(glm::clamp(clip->Min(), Vec2{}, Screen::Size()) * m_pixelsPerUnit);
    const Vec2 high = glm::round(glm::clamp(clip->Max(), Vec2{}, Screen::Size()) * m_pixelsPerUnit);
    // glScissor refuses negative sizes; an inverted clip becomes an empty one, which lets nothing
    // through.
    const Vec2 size = glm::max(high - low, Vec2{});
    glScissor(static_cast<GLint>(low.x), static_cast<GLint>(low.y), static_cast<GLint>(size.x),
              static_cast<GLint>(size.y));
}

void Painter::Submit(const DrawCall& call, const Name& instances) {
    const GpuMesh* mesh = call.mesh ? &call.mesh->Gpu().Get<GpuMesh>(*call.mesh) : nullptr;
    const size_t firstIndex = mesh ? mesh->firstIndices[call.subMesh] : call.firstIndex;
    const size_t indexCount = mesh ? call.mesh->Data().subMeshes[call.subMesh].size() : call.indexCount;

    // glVertexAttribPointer remembers the buffer bound at the time of the call, so each bind must
    // come before the pointers that read from it.
    glBindBuffer(GL_ARRAY_BUFFER, mesh ? mesh->vertices : m_vertices);
    GLuint location = 0;
    for (const auto& [floats, offset] : kVertexAttributes) {
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
    }
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        // The first instance is reached through the offset, as GLES 3.0 draws have no base
        // instance. For first instance 2 and vector 1 it is 2 * 64 + 16 = 144 bytes.
        const size_t offset = call.firstInstance * sizeof(Instance) + i * sizeof(Vec4);
        glVertexAttribPointer(location++, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), BufferOffset(offset));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh ? mesh->indices : m_indices);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(call.instanceCount));

    ++m_stats.drawCalls;
    m_stats.triangles += static_cast<int>(indexCount / 3 * call.instanceCount);
}

}  // namespace engine::gl
