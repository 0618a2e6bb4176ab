/*
 * Checks the meshes that YAML descriptions produce: their volume, facing, stripes and gradients,
 * the errors for broken descriptions, and how renderers share equal ones. Parse turns a
 * description into a mesh and ForEachTriangle hands its triangles to a test, which works from the
 * geometry itself and not from expected lists of vertices.
 */
#include "engine/render/mesh.hpp"

#include <gmock/gmock.h>

#include <set>
#include <tuple>

#include "engine/render/mesh_renderer.hpp"
#include "support/engine.hpp"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The name mesh.yaml is what error messages quote in front of the line number.
MeshRef Parse(const std::string& yaml) { return ReadAs<MeshRef>({DataNode::Parse(yaml, "mesh.yaml")}); }

// Takes the indices of each sub-mesh three at a time, so their number must be a multiple of three.
template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
    const auto& vertices = mesh.Data().vertices;
    for (const auto& indices : mesh.Data().subMeshes) {
        for (size_t i = 0; i < indices.size(); i += 3)
            visit(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
}

// A hole or a triangle that faces inwards makes the volume wrong, the more so away from the origin.
TEST(RenderMesh, SolidsAreClosedAndFaceOutwards) {
    // Mostly worked out by formula. A box of size 2 with bevel 1 is a ball of radius 1, 4.189. The
    // capsule's height includes its round ends: 6.283 + 4.189 = 10.47. The torus's thickness is a
    // diameter, so 2π² × 2 × 0.5² = 9.870. The gem's crown takes half of its height: a prism of 2
    // × 1.5 = 3 and a pyramid of 2 × 1.5 / 3 = 1. Mirroring and repeating a unit box gives 2 × 3 =
    // 6.
    const std::pair<std::string, float> kVolumes[] = {
        {"{shape: Box, size: [1, 2, 3], bevel: 0}", 6},
        {"{shape: Box, size: 2, bevel: 1, steps: 8}", 4.189f},
        {"{shape: Sphere, radius: [1, 2, 3], segments: 64}", 25.13f},
        {"{shape: Capsule, radius: 1, height: 4, segments: 64}", 10.47f},
        {"{shape: Cylinder, radius: 1, height: 2, bevel: 0, segments: 64}", 6.283f},
        {"{shape: Cone, radius: 1, height: 3, bevel: 0, segments: 64}", 3.142f},
        {"{shape: Torus, radius: 2, thickness: 1, segments: 64, sides: 64}", 9.870f},
        {"{shape: Gem, radius: 1, height: 3, crown: 0.5, table: 1, segments: 4}", 4},
        {"{shape: Lathe, profile: [[0, 2], [1, 2], [1, 0], [0, 0]], segments: 64}", 6.283f},
        {"{shape: Extrude, profile: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2}", 6},
        {"{shape: Tube, path: [[0, 0, 0], [0, 5, 0], [0, 10, 0]], radius: 0.5, segments: 64}", 8.34f},
        {"{shape: Channel, width: 2, height: 1, thickness: 0.01, length: 100, round: 0}", 4.02f},
        {"{shape: Box, bevel: 0, position: [2, 0, 0], mirror: X, repeat: {count: 3, offset: [0, 2, 0]}}", 6},
        {"{shape: Box, bevel: 0, scale: [-1, 2, 1], stripes: {colors: ['#F00', '#00F'], count: 5, along: [1, 1, 0]}}",
         2},
    };
    for (const auto& [yaml, expected] : kVolumes) {
        double volume = 0;
        int againstNormals = 0;
        ForEachTriangle(*Parse(yaml), [&](const Vertex& a, const Vertex& b, const Vertex& c) {
            const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
            // Sums the signed volumes of tetrahedra between each triangle and one point. In a
            // closed mesh the area vectors add up to zero, so the shift by (3, 4, 5) cancels out;
            // with a hole it does not.
            volume += glm::dot(a.position + Vec3(3, 4, 5), area) / 6;
            // Written as a negation so that a triangle without area, or with a normal that is not
            // a number, counts as wrong too.
            againstNormals += !(glm::dot(area, a.normal + b.normal + c.normal) > 0);
        });
        // Flat facets enclose slightly less than a true curve, hence the 1.5 percent.
        EXPECT_NEAR(volume, expected, expected * 0.015f) << yaml;
        EXPECT_EQ(againstNormals, 0) << yaml;
    }
}

TEST(RenderMesh, AnOpenExtrusionLeavesOutTheSideFromItsLastPointToItsFirstAndItsCaps) {
    const auto facings = [](const std::string& closed) {
        std::set<std::tuple<int, int, int>> found;
        ForEachTriangle(*Parse("{shape: Extrude, profile: [[1, 1], [1, 0], [-1, 0], [-1, 1]], closed: " + closed + "}"),
                        [&](const Vertex& a, const Vertex& b, const Vertex& c) {
                            const Vec3 facing = glm::round(
                                glm::normalize(glm::cross(b.position - a.position, c.position - a.position)));
                            // Rounded normals in a set merge the triangles of one flat side into a
                            // single entry.
                            found.insert({facing.x, facing.y, facing.z});
                        });
        return found;
    };
    using Facings = std::set<std::tuple<int, int, int>>;
    // The profile runs down the right side, along the bottom and up the left. The top would join
    // the last point to the first, so it appears just in the closed shape, together with the two
    // caps.
    EXPECT_EQ(facings("false"), (Facings{{1, 0, 0}, {0, -1, 0}, {-1, 0, 0}}));
    EXPECT_EQ(facings("true"), (Facings{{1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}}));
}

TEST(RenderMesh, StripesHaveSharpEdgesAndGradientsKeepTheirMiddleStops) {
    const MeshRef striped = Parse("{shape: Quad, size: 4, stripes: {colors: ['#F00', '#00F'], count: 4, along: X}}");
    ForEachTriangle(*striped, [](const Vertex& a, const Vertex& b, const Vertex& c) {
        const float x = (a.position.x + b.position.x + c.position.x) / 3;
        // The quad spans -2 to 2, so each stripe is 1 wide: red from -2, blue from -1, red from 0
        // and blue from 1.
        const Color expected = x < -1 || (x > 0 && x < 1) ? Color{1, 0, 0} : Color{0, 0, 1};
        // Equal colours at the three corners mean that neighbouring stripes do not share vertices;
        // a shared one would blend the colours across the edge.
        EXPECT_TRUE(a.color == expected && b.color == expected && c.color == expected) << x;
    });

    const MeshRef shaded = Parse("{shape: Quad, gradient: ['#000', '#0F0', '#000']}");
    // The four corners of a plain quad would carry just the black ends, so the green stop needs
    // vertices of its own in the middle.
    EXPECT_THAT(shaded->Data().vertices, testing::Contains(testing::Field(&Vertex::color, Color{0, 1, 0})));
}

TEST(RenderMesh, ABrokenDescriptionNamesItsLine) {
    // Where a line is expected it is that of the faulty entry: Blob and radius both stand on the
    // second line.
    const std::pair<std::string, std::string> kCases[] = {
        {"- {shape: Box}\n- {shape: Blob}", "mesh.yaml:2: there is no shape"},
        {"shape: Box\nradius: 2", "mesh.yaml:2: unknown field"},
        {"{shape: Sphere, segments: 0}", "expected a count"},
        {"{shape: Lathe, profile: [[1]]}", "expected a point"},
        {"{use: Meshes/Nothing}", "there is no mesh"},
        {"{color: '#FFF'}", "needs one of"},
    };
    for (const auto& [yaml, problem] : kCases) {
        EXPECT_THAT([&] { Parse(yaml); }, ThrowsMessage<DataError>(HasSubstr(problem)));
    }
    EXPECT_THAT([] { ReadAs<MaterialRef>({DataNode::Parse("{shader: Unlit, gloss: 1}", "m.yaml")}); },
                ThrowsMessage<DataError>(HasSubstr("m.yaml:1: the shader Unlit has no \"gloss\"")));
}

TEST(RenderMesh, EqualDescriptionsAreSharedUntilARendererAsksForItsOwn) {
    const std::string yaml = "MeshRenderer: {mesh: {shape: Star}, material: {color: '#F00', glossSize: 0.5}}";
    auto& first = support::Build(yaml).Require<MeshRenderer>();
    auto& second = support::Build(yaml).Require<MeshRenderer>();
    // Compares the references and not the contents: both renderers hold the very same mesh, and
    // below the same material.
    EXPECT_EQ(first.mesh, second.mesh);
    EXPECT_EQ(first.SharedMaterial(), second.SharedMaterial());

    first.OwnMaterial()->SetColor(kBlack);
    // A second call returns the same material as the first, or the black would be lost. It began
    // as a copy of the shared one, so glossSize is still 0.5, and the other renderer keeps its
    // red.
    EXPECT_EQ(first.OwnMaterial()->GetColor(), kBlack);
    EXPECT_EQ(first.OwnMaterial()->GetFloat("_GlossSize"), 0.5f);
    EXPECT_EQ(second.SharedMaterial()->GetColor(), (Color{1, 0, 0}));
}

}  // namespace
}  // namespace engine
