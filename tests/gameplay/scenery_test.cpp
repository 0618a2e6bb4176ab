/*
 * Moves a camera, a scenery band or whole levels to chosen points and checks what stands there.
 * Each move goes through MoveTo, which runs frames before anything is read, so the components have
 * had time to follow. Shown then lists the band's active children in order of z, whatever their
 * order as children. The last test goes through five level scenes and checks drawing cost and a
 * clear track.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "support/picture.hpp"

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;

constexpr float kHalfAnHourOfRoad = 18000;

SceneObject& BuildCamera() { return Build("{rotation: [18, 0, 0], Camera: {}}"); }

void MoveTo(SceneObject& object, Vec3 position) {
    object.SetPosition(position);
    RunFrames();
}

/// The props that show, from back to front.
std::vector<Vec3> Shown(const SceneObject& band) {
    std::vector<Vec3> positions;
    for (const SceneObject* prop : band.Children()) {
        if (prop->ActiveSelf()) positions.push_back(prop->Position());
    }
    std::ranges::sort(positions, {}, [](Vec3 position) { return position.z; });
    return positions;
}

// Around z 18000 neighbouring floats lie about 0.002 apart, so an exact comparison could fail on
// rounding alone.
MATCHER_P2(StandsAt, x, z, "") { return std::abs(arg.x - x) < 0.01f && std::abs(arg.z - z) < 0.01f; }

TEST(Scenery, ABandSurroundsTheCameraWhicheverOfThemMoves) {
    SceneObject& camera = BuildCamera();
    SceneObject& band = Build("{SceneryBand: {spacing: 50, reach: 100, jitter: 0, x: [7, 7]}, children: [{name: A}]}");

    // At 18010 with a reach of 100 the band covers 17910 to 18110, which holds four multiples of
    // 50. The side goes by the place: 18000 / 50 = 360 is even and stands at 7, 359 is odd and
    // stands at -7.
    MoveTo(camera, {0, 0, kHalfAnHourOfRoad + 10});
    EXPECT_THAT(Shown(band),
                ElementsAre(StandsAt(-7, 17950), StandsAt(7, 18000), StandsAt(-7, 18050), StandsAt(7, 18100)));

    MoveTo(camera, {0, 0, -10});
    EXPECT_THAT(Shown(band), ElementsAre(StandsAt(7, -100), StandsAt(-7, -50), StandsAt(7, 0), StandsAt(-7, 50)));

    MoveTo(band, {0, 0, -1020});
    EXPECT_THAT(Shown(band), ElementsAre(StandsAt(-7, -70), StandsAt(7, -20), StandsAt(-7, 30), StandsAt(7, 80)));
    EXPECT_EQ(band.ChildCount(), 4);
}

TEST(Scenery, APlaceLooksTheSameHoweverItIsReached) {
    SceneObject& camera = BuildCamera();
    const SceneObject& band =
        Build("{SceneryBand: {x: [5, 20], y: [0, 9]}, children: [{name: A}, {name: B}, {name: C}]}");
    MoveTo(camera, {0, 0, 503});
    const std::vector<Vec3> afterALeap = Shown(band);

    // Whole numbers this small are exact in a float, so the walk ends on 503 itself.
    for (float z = 1503; z >= 503; z -= 10) MoveTo(camera, {0, 0, z});
    EXPECT_EQ(Shown(band), afterALeap);
    EXPECT_NE(afterALeap[0].x, afterALeap[2].x);
}

TEST(Scenery, AnAnchorFollowsAlongItsAxesOnly) {
    SceneObject& camera = BuildCamera();
    const SceneObject& anchor = Build("{position: [1, -10, 3], CameraAnchor: {axes: [0, 1, 0]}}");
    MoveTo(camera, {5, -200, 70});
    EXPECT_EQ(anchor.Position(), Vec3(1, -210, 3));
}

bool CrowdsTheTrack(const MeshRenderer* renderer) {
    // The vertices are compared in world space at whatever z they have. The renderer needs a mesh.
    return std::ranges::any_of(renderer->mesh->Data().vertices, [&](const Vertex& vertex) {
        const Vec3 point = renderer->Object().TransformPoint(vertex.position);
        return std::abs(point.x) < 4 && point.y > -4 && point.y < 10;
    });
}

TEST(Scenery, EveryLevelSceneStaysFullCheapAndClearOfTheTrack) {
    SceneObject& camera = BuildCamera();
    for (const char* name : {"lagoon", "sunset", "night_city", "candy", "2003_net"}) {
        Scene& scene = Scene::LoadAdditive(name);
        for (float z = 0; z <= kHalfAnHourOfRoad; z += kHalfAnHourOfRoad / 12) {
            SCOPED_TRACE(testing::Message() << name << " at " << z);
            MoveTo(camera, {0, 5, z});
            Picture();
            EXPECT_LE(Display::LastFrame().drawCalls, 40);
            EXPECT_THAT(Display::LastFrame().triangles, testing::AllOf(testing::Gt(10000), testing::Lt(35000)));
            for (const MeshRenderer* renderer : FindComponents<MeshRenderer>())
                EXPECT_FALSE(CrowdsTheTrack(renderer)) << renderer->Object().Path();
        }
        // Without this the next level would be measured together with this one.
        Scene::Unload(&scene);
    }
}

}  // namespace
