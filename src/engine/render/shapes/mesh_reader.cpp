/*
 * Turns a mesh description into a finished mesh. `BuildPart` walks the description recursively: a
 * name copies another mesh's geometry, a list joins its parts, and a mapping makes a shape or
 * inner parts and runs them through `Finish`. `Build` welds the result once at the end.
 * `Mesh::Load` keeps one mesh per data node, and a description that names another mesh comes back
 * to it through `Named`, so loading can nest.
 */
#include <fmt/core.h>

#include <map>

#include "engine/render/description_cache.hpp"
#include "engine/render/shapes/modifiers.hpp"
#include "engine/scene/template.hpp"

namespace engine::shapes {
namespace {

enum class Mirror { X, Y, Z };
ENUM_NAMES(Mirror, X, Y, Z)

/// What any part of a mesh may say besides its shape, in the order in which it is done.
struct Finish {
    std::optional<Ramp> taper;
    std::optional<Lumps> lumps;
    bool facet = false;
    Color color;
    std::optional<Gradient> gradient;
    Course along;
    std::optional<Stripes> stripes;
    std::optional<float> glow;
    Vec2 tiling{1, 1};
    Vec3 scale{1, 1, 1}, rotation{}, position{};
    std::optional<Repetition> repeat;
    std::optional<Mirror> mirror;
    uint8_t material = 0;

    void Fields(FieldList& fields) {
        fields("taper", taper)("lumps", lumps)("facet", facet)("color", color)("gradient", gradient)("along", along);
        fields("stripes", stripes)("glow", glow)("tiling", tiling)("scale", scale)("rotation", rotation);
        fields("position", position)("repeat", repeat)("mirror", mirror)("material", material);
    }

    // The form is settled before the paint, and the paint before the placing, so a gradient runs
    // along the part's own axes whatever its rotation. Mirroring comes last and so doubles the
    // repeated copies too, across a plane through the origin of the enclosing part.
    Geometry Apply(Geometry geometry) const {
        if (taper) Taper(geometry, *taper);
        if (lumps) lumps->Apply(geometry);
        if (facet) geometry.Facet();
        Paint(geometry);

        Geometry placed;
        placed.Append(geometry, Placement(position, rotation, scale), material);
        if (repeat) repeat->Apply(placed, position);
        if (mirror) {
            Vec3 flip(1);
            flip[static_cast<int>(*mirror)] = -1;
            placed.Append(placed, Placement({}, {}, flip));
        }
        return placed;
    }

    void Paint(Geometry& geometry) const {
        Tint(geometry, color);
        if (gradient) Shade(geometry, *gradient, along);
        if (stripes) stripes->Apply(geometry);
        for (Vertex& vertex : geometry.vertices) {
            // Without a glow of its own, a group leaves the glow of its inner parts as it was.
            vertex.glow = glow.value_or(vertex.glow);
            vertex.uv *= tiling;
        }
    }
};

MeshRef Named(const DataNode& name) {
    MeshRef mesh = Mesh::Load(name.Text());
    if (!mesh) name.Fail(fmt::format("there is no mesh \"{}\"", name.text));
    return mesh;
}

Geometry BuildPart(const DataNode& node) {
    if (node.IsScalar()) return Named(node)->Data();
    if (node.IsList()) {
        Geometry all;
        for (const DataNode& part : node.items) all.Append(BuildPart(part));
        return all;
    }

    const DataNode* kind = node.Find("shape");
    const DataNode* inner = node.Find("use") ? node.Find("use") : node.Find("parts");
    // Both sides are true when absent, so this rejects a node with neither and a node with a shape
    // as well as inner parts.
    if (!kind == !inner) node.Fail("a part of a mesh needs one of \"shape\", \"parts\" and \"use\"");
    const std::unique_ptr<Shape> shape = kind ? Shape::Create(kind->Text()) : nullptr;
    if (kind && !shape) kind->Fail(fmt::format("there is no shape \"{}\"", kind->text));

    Finish finish;
    DataNode alreadyRead;
    FieldList fields;
    fields(kind ? kind->key : inner->key, alreadyRead);
    // The finish and the shape read from the same mapping, so their field names must not clash.
    finish.Fields(fields);
    if (shape) shape->Fields(fields);
    fields.ReadFrom({node});
    return finish.Apply(shape ? shape->Build() : BuildPart(*inner));
}

MeshRef Build(const DataNode& node) {
    if (node.IsScalar()) return Named(node);
    Geometry geometry = BuildPart(node);
    Weld(geometry);
    return Mesh::Create(std::move(geometry));
}

}  // namespace
}  // namespace engine::shapes

namespace engine {

MeshRef Mesh::Load(std::string_view name) {
    static std::map<const DataNode*, MeshRef> loaded;
    const DataNode* node = LoadData(name);
    if (!node) return nullptr;

    // The empty entry goes in before the build. A mesh that reaches itself finds it still null and
    // fails here instead of recursing without end, and so does a later load after a build that
    // threw.
    const auto [entry, isNew] = loaded.try_emplace(node);
    if (!isNew && !entry->second) node->Fail("this mesh is broken, or uses itself");
    if (isNew) entry->second = shapes::Build(*node);
    return entry->second;
}

void Read(FieldSource source, MeshRef& mesh) {
    static DescriptionCache<MeshRef> cache;
    mesh = source.node.IsEmpty() ? nullptr : cache.Get(source, shapes::Build);
}

}  // namespace engine
