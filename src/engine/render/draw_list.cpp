/*
 * Collects what one view sees as items, then orders and merges them into draw calls. Each item
 * gets its queue, stage, depth and key on being added; `Finish` runs the deferred steps, sorts,
 * and joins neighbours of equal state. Vertices, indices and instances go into a `FrameData` that
 * the list does not own, and the finished calls hold offsets into it. Indices of triangles made
 * for the frame wait in `m_indices`, because their final place is known only after sorting.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <climits>
#include <map>
#include <tuple>

#include "engine/render/renderer.hpp"

namespace engine {
namespace {

/// Materials from this queue on are drawn after the sky, from back to front.
constexpr int kSkyQueue = 2500;

Color TintOf(const Renderer& renderer, const Material& material) {
    return renderer.color ? *renderer.color : material.GetColor();
}

// The sign of the determinant tells: a scale of (-1, 1, 1) gives -1 and turns the winding round,
// but (-1, -1, 1) gives 1.
bool IsMirrored(const Mat4& matrix) {
    return glm::dot(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

/// Calls with the same of this can be one.
auto StateOf(const DrawCall& call) {
    return std::tuple(call.key, call.material, call.mesh, call.subMesh, call.mirrored);
}

/// Where an upright line through `point` meets a triangle that faces up.
std::optional<DrawList::Ground> PlumbLine(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const auto inside = [&](Vec3 from, Vec3 to) { return glm::cross(to - from, point - from).y >= 0; };
    const Vec3 normal = glm::cross(b - a, c - a);
    // Upright and empty triangles end here too, so the division below never meets a zero. A point
    // right over an edge counts as inside, which leaves no gap between neighbours.
    if (normal.y <= 0 || !inside(a, b) || !inside(b, c) || !inside(c, a)) return std::nullopt;
    return DrawList::Ground{point - kUp * (glm::dot(point - a, normal) / normal.y), glm::normalize(normal)};
}

}  // namespace

const Mesh& FullScreenMesh() {
    static const Mesh mesh({.vertices = {{{-1, -1, 1}}, {{-1, 3, 1}}, {{3, -1, 1}}}, .subMeshes = {{0, 1, 2}}});
    return mesh;
}

// The reference holds only until the next `Add`, which may move the items. As an example of a
// solid's depth, ground of size (60, 0, 80) with its centre at 10 gets 10 + 100 / 2 = 60.
DrawList::Item& DrawList::Add(const Renderer* source, const Material& material, const Bounds& bounds) {
    Item& item = m_items.emplace_back(Item{{&m_view, &material}, source, material.RenderQueue()});
    item.bounds = bounds;
    item.depth = m_view.DepthOf(bounds.Centre());
    if (item.queue > kSkyQueue) item.stage = material.blend == Blend::Additive ? Stage::Additive : Stage::Blended;

    // Going by their far ends puts wide ground after the things that stand on it.
    if (item.stage == Stage::Solid) item.depth += glm::length(bounds.Size()) / 2;
    // Solid items of an ordinary view share one lowest key, so that differing `sorting` does not
    // split their batches.
    const bool sortsByKey = source && (m_view.IsOverlay() || item.stage != Stage::Solid);
    item.call.key = sortsByKey ? source->sorting : SortKey{INT_MIN};
    return item;
}

void DrawList::AddMesh(const Renderer& renderer, const Mesh& mesh, const Mat4& matrix, Color tint) {
    const Bounds bounds = mesh.Extent().Transformed(matrix);
    if (!m_view.Sees(bounds)) return;
    // Half the box's extent along the view direction comes off the centre's depth: a cube of side
    // 2, seen straight on at depth 10, starts at 9.
    const float nearest = m_view.DepthOf(bounds.Centre()) - glm::dot(glm::abs(m_view.Forward()), bounds.Size()) / 2;

    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        // Sub-meshes beyond the last material reuse it: with 2 materials, sub-mesh 3 gets material
        // 1.
        const Material& material = *renderer.SharedMaterial(std::min(subMesh, renderer.MaterialCount() - 1));
        if (mesh.Data().subMeshes[subMesh].empty()) continue;
        if (nearest > m_view.FadeEnd() && material.GetFloat("_Fade") >= 1) continue;
        Item& item = Add(&renderer, material, bounds);
        item.call.mesh = &mesh;
        item.call.subMesh = subMesh;
        item.call.mirrored = IsMirrored(matrix);
        item.matrix = matrix;
        item.tint = TintOf(renderer, material) * tint;
    }
}

void DrawList::AddGeometry(const Renderer& renderer, const Geometry& geometry, Color tint) {
    const Bounds bounds = geometry.Extent();
    if (geometry.TriangleCount() == 0 || !m_view.Sees(bounds)) return;

    const Material& material = *renderer.SharedMaterial();
    DrawCall& call = Add(&renderer, material, bounds).call;
    call.firstIndex = m_indices.size();
    call.indexCount = geometry.subMeshes.front().size();

    // Must be read before the vertices are appended: with 100 already in the frame, index 2
    // becomes 102.
    const auto base = static_cast<uint32_t>(m_frame.vertices.size());
    for (const uint32_t index : geometry.subMeshes.front()) m_indices.push_back(base + index);
    tint = tint * TintOf(renderer, material);
    for (const Vertex& vertex : geometry.vertices) m_frame.vertices.emplace_back(vertex).color = vertex.color * tint;
}

void DrawList::AddSky(const Material& sky) {
    Item& item = Add(nullptr, sky, {});
    item.queue = kSkyQueue;
    item.depth = INFINITY;
    item.call.mesh = &FullScreenMesh();
}

// Finds only what passed the view's culling and was added before the call, so a deferred step is
// the place to ask from.
std::optional<DrawList::Ground> DrawList::GroundBelow(Vec3 point, const SceneObject& ignored) const {
    const Bounds line{{point.x, -INFINITY, point.z}, point};
    std::optional<Ground> highest;
    for (const Item& item : m_items) {
        const DrawCall& call = item.call;
        if (!item.source || !call.mesh || !item.bounds.Intersects(line) || !call.material->WritesDepth()) continue;
        if (item.source->Object().IsWithin(ignored)) continue;

        const Geometry& geometry = call.mesh->Data();
        const std::vector<uint32_t>& indices = geometry.subMeshes[call.subMesh];
        const auto corner = [&](size_t i) {
            return Vec3(item.matrix * Vec4(geometry.vertices[indices[i]].position, 1));
        };
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            // Mirroring turns the winding round, so the first two corners swap to keep the upper
            // side facing up.
            const auto hit = PlumbLine(point, corner(i + call.mirrored), corner(i + !call.mirrored), corner(i + 2));
            if (hit && hit->point.y <= point.y && (!highest || hit->point.y > highest->point.y)) highest = hit;
        }
    }
    return highest;
}

std::vector<const DrawList::Item*> DrawList::Sorted() const {
    // Where the order is free, items of one state go together, and the nearest group first: it hides the most.
    struct Group {
        float depth;
        size_t firstSeen;
    };
    std::map<decltype(StateOf({})), Group> groups;
    for (const Item& item : m_items) {
        Group& group = groups.try_emplace(StateOf(item.call), Group{item.depth, groups.size()}).first->second;
        group.depth = std::min(group.depth, item.depth);
    }

    using Rank = std::tuple<SortKey, int, Stage, float, size_t, float>;
    std::vector<std::pair<Rank, const Item*>> ranked;
    for (const Item& item : m_items) {
        const Group& group = groups.at(StateOf(item.call));
        // Negated, depths 3 and 8 become -3 and -8, so the farther item is drawn first. Other
        // stages take their group's nearest depth: state A at 2 and 9 and state B at 5 sort as A,
        // A, B, which makes two calls instead of three.
        const float depth = item.stage == Stage::Blended ? -item.depth : group.depth;
        ranked.push_back({{item.call.key, item.queue, item.stage, depth, group.firstSeen, item.depth}, &item});
    }
    std::ranges::sort(ranked);

    std::vector<const Item*> sorted;
    for (const auto& entry : ranked) sorted.push_back(entry.second);
    return sorted;
}

// Only the last call can grow, since its instances or indices must lie side by side in the frame.
void DrawList::Emit(const Item& item, std::vector<DrawCall>& calls) {
    if (calls.empty() || StateOf(calls.back()) != StateOf(item.call)) {
        DrawCall& call = calls.emplace_back(item.call);
        call.firstIndex = m_frame.indices.size();
        call.indexCount = 0;
        call.firstInstance = call.mesh ? m_frame.instances.size() : 0;
        call.instanceCount = call.mesh ? 0 : 1;
    }
    if (item.call.mesh) {
        m_frame.instances.push_back(Instance::At(item.matrix, item.tint));
        ++calls.back().instanceCount;
    } else {
        const auto first = m_indices.begin() + item.call.firstIndex;
        m_frame.indices.insert(m_frame.indices.end(), first, first + item.call.indexCount);
        calls.back().indexCount += item.call.indexCount;
    }
}

std::vector<DrawCall> DrawList::Finish() {
    // Steps may still add items, so they run before `Sorted` takes pointers to them. A step must
    // not call `Defer`, which could move the vector under this loop.
    for (const auto& step : m_deferred) step();
    std::vector<DrawCall> calls;
    for (const Item* item : Sorted()) Emit(*item, calls);
    return calls;
}

}  // namespace engine
