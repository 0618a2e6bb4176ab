/*
 * Checks that merging meshes saves draw calls and leaves the picture as it was. BuildProps sets up
 * a camera and a small tree of props; a test draws it, merges it and compares the two pictures
 * byte by byte. The last test draws nothing and looks only at how pieces are grouped by their
 * number of vertices.
 */
#include "framework/merge_utils.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "support/picture.hpp"

namespace game {
namespace {

using namespace support;

// The parent is moved and turned, so a merge that mixed up local and world places would show. The
// star is mirrored by its negative scale. Two of the three visible props share material A, hence 3
// draw calls before a merge by material and 2 after it.
SceneObject& BuildProps() {
    Build("{position: [0, 0, -10], Camera: }");
    return Build(R"(
position: [0.5, 1, 0]
rotation: [0, 0, 20]
children:
  - {position: [0, 2, 0], MeshRenderer: {mesh: {shape: Box}, material: {name: A, color: '#F00'}}}
  - {position: [0, 0, 0], MeshRenderer: {mesh: {shape: Quad}, material: {name: B, color: '#0F0'}}}
  - {position: [0, -2, 0], scale: [-2, 1, 1], MeshRenderer: {mesh: {shape: Star}, material: {name: A, color: '#F00'}}}
  - {position: [0, -4, 0], active: false, MeshRenderer: {mesh: {shape: Gem}}})");
}

int ChangedBytes(const Bitmap& a, const Bitmap& b) {
    int changed = 0;
    // Differences of up to 8 are let through as rounding. The second bitmap is read up to the
    // first one's length, so both must have the same size.
    for (size_t i = 0; i < a.bytes.size(); ++i) changed += std::abs(a.bytes[i] - b.bytes[i]) > 8;
    return changed;
}

TEST(FrameworkMerging, OneMeshToAMaterialDrawsTheSamePictureInFewerCalls) {
    SceneObject& props = BuildProps();
    const Bitmap before = Picture();
    ASSERT_EQ(Display::LastFrame().drawCalls, 3);

    const LogCapture log;
    const SceneObject& container = MergeUtils::MergeMesh4(props, false, true);
    RunFrames();
    EXPECT_LT(ChangedBytes(before, Picture()), 20);
    EXPECT_EQ(Display::LastFrame().drawCalls, 2);
    // The container is the only child left, so the inactive gem went with the merged props.
    EXPECT_THAT(props.Children(), testing::ElementsAre(&container));
    EXPECT_EQ(container.Child(0).Name() + container.Child(1).Name(), "AB");
    EXPECT_TRUE(log.Contains("网格定点数4"));
}

TEST(FrameworkMerging, AllInOneKeepsEachMaterialAndPlace) {
    SceneObject& props = BuildProps();
    const Bitmap before = Picture();
    MergeUtils::MergeMesh2(props, false);
    EXPECT_EQ(props.ChildCount(), 1) << "only the inactive one is left";
    // There is one submesh for each visible prop, although two of them share a material.
    EXPECT_EQ(props.Require<MeshRenderer>().mesh->SubMeshCount(), 3);
    EXPECT_LT(ChangedBytes(before, Picture()), 20);
}

TEST(FrameworkMerging, BandsFollowTheRunningTotalOfVertices) {
    SceneObject& parent = SceneObject::Create("Level");
    // A parent with nothing to merge gives an empty list.
    EXPECT_TRUE(MergeUtils::MergeMesh(parent, true).empty());

    // The running total goes 50000, 60000, 70000, 140000. The first two pieces share a container
    // of 60000, and the other two get one each; the piece of 70000 is not split.
    for (const size_t count : {50000, 10000, 10000, 70000}) {
        SceneObject::Create("Piece", &parent).Add<MeshRenderer>().mesh = Mesh::Create({std::vector<Vertex>(count)});
    }
    std::vector<int> counts;
    for (const SceneObject* container : MergeUtils::MergeMesh(parent, true)) {
        counts.push_back(container->Require<MeshRenderer>().mesh->VertexCount());
    }
    RunFrames();
    EXPECT_THAT(counts, testing::ElementsAre(60000, 10000, 70000));
    // One renderer is left for each container, so those of the four pieces are gone.
    EXPECT_EQ(parent.GetAllInChildren<MeshRenderer>().size(), 3u);
}

}  // namespace
}  // namespace game
