/*
 * Draws small scenes and compares colours at chosen points of the finished picture. A scene is
 * built from YAML, mostly with Square and a camera whose view is ten units high, then Picture
 * draws it and ColorAt samples it at fractions of its width and height, with y counted upwards.
 * The checks cover blending, smoothing, textures, fog, batching, overlays, shadows, trails and
 * splines. A few read the frame's plan or its count of draw calls instead.
 */
#include <fmt/core.h>

#include "engine/core/resources.hpp"
#include "engine/render/draw_now.hpp"
#include "engine/render/frame_plan.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/spline_mesh.hpp"
#include "engine/render/trail_renderer.hpp"
#include "support/picture.hpp"

namespace engine {
namespace {

using namespace support;

/// It sees y from -5 to 5, and x from -2.8 to 2.8.
constexpr const char* kFlatCamera = "{position: [0, 0, -10], Camera: {orthographic: true}}";

// The placement is pasted into the object's own map and the material into its material map, so
// both are lists of YAML fields and may be empty. The doubled braces are fmt's way to write single
// ones. The quad spans -1 to 1 before scaling.
SceneObject& Square(std::string_view placement, std::string_view material) {
    return Build(
        fmt::format("{{{}, MeshRenderer: {{mesh: {{shape: Quad, size: 2}}, material: {{shader: Unlit, {}}}}}}}",
                    placement, material));
}

// Draws the scene anew at each call, so a change made between two calls is seen by the second.
Color Centre() { return ColorAt(Picture(), 0.5f, 0.5f); }

TEST(RenderDrawing, NearThingsHideFarOnesAndBlendedOnesShowThemThrough) {
    Build(kFlatCamera);
    // The nearest is built first, so blending in the order of creation would give another colour.
    Square("position: [0, 0, 1]", "color: '#0000FF80', blend: Alpha");
    Square("position: [0, 0, 2]", "color: '#00FF0080', blend: Alpha");
    // Mirroring turns the winding of its triangles round, and it must still be drawn as facing the
    // camera.
    Square("position: [0, 0, 3], scale: [-1, 1, 1]", "color: '#FF0000'");
    Square("position: [0, 0, 4]", "color: '#FFFFFF'");
    // Nearest of these but turned away from the camera, so it must not be seen.
    Square("rotation: [0, 180, 0]", "color: '#FFFFFF'");
    // Opaque red hides the white behind it. Half green over it gives #808000, and half blue over
    // that gives #404080.
    EXPECT_THAT(Centre(), LooksLike("#404080"));

    Square("position: [0, 0, 0]", "color: '#800000', blend: Additive");
    // Adding #800000 raises red from 40 to C0 in hexadecimal and leaves green and blue as they
    // were.
    EXPECT_THAT(Centre(), LooksLike("#C04080"));
}

TEST(RenderDrawing, SlantingEdgesAreSmoothedAndEvenAreasKeptAsTheyAre) {
    Build("{position: [0, 0, -10], Camera: {orthographic: true, backdrop: Color, backgroundColor: '#000000'}}");
    Square("rotation: [0, 0, 20]", "color: '#FFFFFF'");
    RunFrames();
    const Bitmap picture = Picture();
    int between = 0;
    for (int y = 0; y < picture.height; ++y) {
        // Counts pixels whose red lies between 0.1 and 0.9, which neither the plain square nor the
        // plain background has.
        for (int x = 0; x < picture.width; ++x) between += std::abs(picture.At(x, y).r - 0.5f) < 0.4f;
    }
    // Each of its four sides is about 40 pixels long, and leaves a pixel or a few part-way in each row or column that
    // it crosses.
    EXPECT_GT(between, 60) << between;
    // Smoothing that spread far beyond the edges would exceed this.
    EXPECT_LT(between, 400);
    EXPECT_THAT(Centre(), LooksLike("#FFFFFF"));
    EXPECT_THAT(ColorAt(picture, 0.1f, 0.1f), LooksLike("#000000"));
}

TEST(RenderDrawing, TheSmoothingLeavesTheBorderOfABrightPictureAsItIs) {
    Build("{position: [0, 0, -10], Camera: {orthographic: true, backdrop: Color, backgroundColor: '#FFFFFF'}}");
    Square("rotation: [0, 0, 20]", "color: '#000000'");
    RunFrames();
    const Bitmap picture = Picture();
    const int right = picture.width - 1, bottom = picture.height - 1;
    // The four corners and the middles of two sides. Had the smoothing mixed in black from beyond
    // the picture, these white pixels would be darker.
    for (const auto& [x, y] :
         {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}, {right / 2, 0}, {0, bottom / 2}})
        EXPECT_THAT(picture.At(x, y), LooksLike("#FFFFFF")) << x << ", " << y;
}

TEST(RenderDrawing, AFarMeshTakesOverBeyondItsDistance) {
    Build(kFlatCamera);
    SceneObject& object = Build(R"(MeshRenderer: {mesh: {shape: Quad, color: '#FF0000'}, material: {shader: Unlit},
                                                  farMesh: {shape: Quad, color: '#0000FF'}, farFrom: 12})");
    EXPECT_THAT(Centre(), LooksLike("#F00"));
    // The camera stands at z = -10, so the distance grows from 10 to 13 and passes farFrom at 12.
    object.SetPosition({0, 0, 3});
    EXPECT_THAT(Centre(), LooksLike("#00F"));
}

TEST(RenderDrawing, TexturesAreUprightAndCanBeShiftedAndUpdated) {
    UseFixtures("render");
    Build(kFlatCamera);
    // Changes through this reference are seen in later pictures, since it is the renderer's own
    // material and not a copy.
    Material& material = *Square("scale: 2", "texture: Corners").Require<MeshRenderer>().OwnMaterial();
    // The quad covers 0.3 to 0.7 of the height, so 0.6 lies in its upper half and 0.4 in its
    // lower. Swapped colours would mean an upside-down texture.
    EXPECT_THAT(ColorAt(Picture(), 0.3f, 0.6f), LooksLike("#F00"));
    EXPECT_THAT(ColorAt(Picture(), 0.3f, 0.4f), LooksLike("#00F"));

    material.SetTextureOffset(kMainTexture, {0.5f, 0});
    // Half a texture of offset brings to the right side what the left side showed before.
    EXPECT_THAT(ColorAt(Picture(), 0.7f, 0.6f), LooksLike("#F00"));

    material.SetTexture(Texture::BlankAtlas(32));
    EXPECT_THAT(ColorAt(Picture(), 0.7f, 0.6f), LooksLike("#000"));
    // The offset is still in force, so the point sampled on the right shows the left half of the
    // atlas. The update at 0, 0 fills the upper left quarter, which means that rows count from the
    // top.
    material.GetTexture()->Update(0, 0, Bitmap::Filled(16, 16, {0, 1, 0}));
    EXPECT_THAT(ColorAt(Picture(), 0.7f, 0.6f), LooksLike("#0F0"));
    // Data with a valid PNG signature but no usable content gives null, not an exception.
    EXPECT_EQ(Texture::Decode("\x89PNG\r\n\x1a\n cut short"), nullptr);
}

TEST(RenderDrawing, ATallPictureGoesUpWholeAndStaysReadableOnceDrawn) {
    // Red over its top hundred rows, blue below: more rows than go up at once.
    Bitmap tall = Bitmap::Filled(4, 300, {0, 0, 1});
    // Clears 100 rows of 4 pixels with 4 bytes each, blue and alpha included, so that the next
    // line has to set just red and alpha.
    std::fill(tall.bytes.begin(), tall.bytes.begin() + 4 * 4 * 100, uint8_t{0});
    for (size_t red = 0; red < 4 * 100; ++red) tall.bytes[4 * red] = tall.bytes[4 * red + 3] = 255;
    Build(kFlatCamera);
    Square("scale: 2", "").Require<MeshRenderer>().OwnMaterial()->SetTexture(Texture::FromBitmap(tall));
    const Bitmap picture = Picture();
    // The quad spans 0.3 to 0.7 of the height, so red ends a third of the way down it, at 0.567.
    for (const float y : {0.69f, 0.62f, 0.58f}) EXPECT_THAT(ColorAt(picture, 0.5f, y), LooksLike("#F00")) << y;
    for (const float y : {0.55f, 0.45f, 0.32f}) EXPECT_THAT(ColorAt(picture, 0.5f, y), LooksLike("#00F")) << y;

    UseFixtures("render");
    const TextureRef corners = Texture::Load("Corners");
    // Taken before the texture is first drawn here, to compare with what can be read afterwards.
    const Bitmap before = corners->Pixels();
    Square("position: [0, 0, -1]", "texture: Corners");
    Picture();
    EXPECT_EQ(corners->Pixels().bytes, before.bytes);
}

TEST(RenderDrawing, ATextureSeenSmallKeepsItsColoursAndBlendsFineDetail) {
    Build(kFlatCamera);
    Bitmap stripes = Bitmap::Filled(256, 256, {1, 0, 0});
    // Turns each odd pixel blue. The width is even, so the colours line up as columns one pixel
    // wide.
    for (size_t pixel = 1; pixel < stripes.bytes.size() / 4; pixel += 2)
        std::ranges::copy(std::array<uint8_t, 4>{0, 0, 255, 255}, &stripes.bytes[4 * pixel]);
    // Red and blue in equal parts average to #800080. The other two have odd or very narrow sizes,
    // which do not halve evenly, and their single colour must survive the shrinking.
    const std::pair<Bitmap, const char*> cases[] = {{std::move(stripes), "#800080"},
                                                    {Bitmap::Filled(255, 9, {0, 1, 0}), "#0F0"},
                                                    {Bitmap::Filled(1, 37, {0, 0, 1}), "#00F"}};
    for (const auto& [bitmap, seen] : cases) {
        // Covers 0.4 of the view's 10 units, so many texels fall on each pixel.
        SceneObject& square = Square("scale: 0.2", "color: '#FFFFFF'");
        square.Require<MeshRenderer>().OwnMaterial()->SetTexture(Texture::FromBitmap(bitmap));
        EXPECT_THAT(Centre(), LooksLike(seen)) << bitmap.width << "×" << bitmap.height;
        // The squares share one place, so each has to go before the next is judged.
        DestroyNow(&square);
    }
}

TEST(RenderDrawing, DistanceFadesIntoTheSkyWithFogOrWithout) {
    Build(
        "{Camera: , Environment: {sky: {shader: Sky, top: '#00F', horizon: '#00F'}, fogRange: [0, 50], hazeRange: [0, "
        "100]}}");
    Square("position: [0, 0, 25], scale: 5", "color: '#F00'");
    // Haze alone: 25 of 100 units is a quarter of the way to the blue sky, leaving three quarters
    // of the red, BF, and 40 of blue.
    EXPECT_THAT(Centre(), LooksLike("#BF0040"));
    RenderSettings::Current().fog = true;
    // Fog now decides instead: 25 of 50 units gives equal parts of red and blue.
    EXPECT_THAT(Centre(), LooksLike("#800080"));
}

TEST(RenderDrawing, BendingBringsThingsIntoView) {
    // Haze begins at 500, far behind the square, so its red stays pure.
    Build("{Camera: , Environment: {bend: [-60, 0], bendStart: 0, hazeRange: [500, 600]}}");
    // Spans x from 55 to 65, well off the centre. The bend has to carry it about 60 to the left at
    // a distance of 100.
    Square("position: [60, 0, 100], scale: 5", "color: '#F00'");
    EXPECT_THAT(Centre(), LooksLike("#F00"));
}

TEST(RenderDrawing, EqualMeshesShareACallAndUnseenOnesAreLeftOut) {
    Build("Camera:");
    for (int i = 0; i < 100; ++i) {
        // The colour is set on the renderer and not in the material, so the squares can differ in
        // colour and still share one call.
        Square(fmt::format("position: [0, 0, {}]", i - 49.5), "").Require<MeshRenderer>().color =
            Color{i / 100.0f, 0, 0};
    }
    Square("position: [0, 0, 5], active: false", "");
    Square("position: [0, 0, 300]", "");

    const FramePlan plan;
    ASSERT_EQ(plan.Passes().at(0).calls.size(), 1u);
    // Of the positions from -49.5 to 49.5, the 50 with a positive z lie in front of the camera.
    // The hidden square and the one at 300 add nothing.
    EXPECT_EQ(plan.Passes()[0].calls[0].instanceCount, 50u);
    // The nearest in front is number 50, at z = 0.5, with red 50 / 100.
    EXPECT_THAT(Centre(), LooksLike("#800000"));
}

TEST(RenderDrawing, MeshesSortAmongClippedOverlayBatches) {
    Overlay::AddSource(
        [](std::vector<OverlayBatch>& batches) {
            // One triangle covers the screen: its far corner at (1080, 1920) adds up to 3000,
            // inside the slanting side where x + y = 4000.
            const auto cover = [&](int order, Color color, std::optional<Rect> clip) {
                batches.push_back({{0, order},
                                   nullptr,
                                   nullptr,
                                   clip,
                                   {{{0, 0}, {}, color}, {{4000, 0}, {}, color}, {{0, 4000}, {}, color}},
                                   {0, 1, 2}});
            };
            // Added before the batch of order 1, so that sorting has to put them right. The clip
            // keeps it to the lower half of the screen.
            cover(3, {0, 0, 1}, Rect{0, 0, 1080, 960});
            cover(1, {1, 0, 0}, std::nullopt);
        },
        Owner::Process());
    Build("{position: [0, 0, -10], Camera: {orthographic: true, overlay: true, cullingMask: [UI]}}");
    Square("layer: UI, position: [0, 0, 5]", "color: '#0F0'").Require<MeshRenderer>().sorting.order = 2;
    // Closer to the camera than the green square, but its sorting order is left at the default,
    // and it must end up beneath the red cover: order counts before depth.
    Square("layer: UI", "color: '#FFF'");

    const Bitmap picture = Picture();
    EXPECT_THAT(ColorAt(picture, 0.5f, 0.9f), LooksLike("#F00"));
    // The squares reach from 0.4 to 0.6 of the height. Here green lies over red, while at 0.45 the
    // clipped blue covers green as well.
    EXPECT_THAT(ColorAt(picture, 0.5f, 0.55f), LooksLike("#0F0"));
    EXPECT_THAT(ColorAt(picture, 0.5f, 0.45f), LooksLike("#00F"));
}

TEST(RenderDrawing, AShadowFallsOnTheHighestGroundBelowItsCaster) {
    // The repeat makes two grounds, at heights 0 and 1. A shadow laid on the lower one would be
    // hidden from the camera above by the upper one.
    Build(R"(
children:
  - {position: [0, 20, 0], rotation: [90, 0, 0], Camera: {orthographic: true}}
  - {MeshRenderer: {mesh: {shape: Plane, size: 9, repeat: {count: 2, offset: [0, 1, 0]}}, material: {shader: Unlit}}}
  - position: [0, 2, 0]
    MeshRenderer: {mesh: {shape: Box, size: 0.2}}
    children: [{BlobShadow: {size: 4, color: '#000', reach: 1000}}])");
    // Half a unit from the middle, which clears the small box but lies within the shadow; 0.8 is
    // three units away and beyond it.
    EXPECT_THAT(ColorAt(Picture(), 0.5f, 0.55f), LooksLike("#000"));
    EXPECT_THAT(ColorAt(Picture(), 0.5f, 0.8f), LooksLike("#FFF"));
}

TEST(RenderDrawing, ATrailShowsTheWayAndThenEnds) {
    Build(kFlatCamera);
    SceneObject& mover = Build("{position: [0, -4, 0], TrailRenderer: {time: 0.5, colors: '#F00'}}");
    for (int frame = 0; frame < 8; ++frame) {
        RunFrames();
        // Moves one unit after each frame, so the trail gets points on both sides of the centre,
        // from -4 up.
        mover.Translate(kUp);
    }
    EXPECT_THAT(Centre(), LooksLike("#F00"));
    // Longer than the trail's 0.5 seconds, so its last points have expired too.
    RunSeconds(0.6);
    EXPECT_THAT(Centre(), LooksLike("#000"));
}

TEST(RenderDrawing, ASplineMeshFollowsItsPoints) {
    Build("{position: [0, 20, 0], rotation: [90, 0, 0], Camera: {orthographic: true}}");
    SceneObject& road = Build(R"(
Spline: {points: [[0, 0, -4], [0, 0, 0], [0, 0, 4]]}
SplineMesh: {count: 30, mesh: {shape: Plane}, material: {shader: Unlit}})");
    EXPECT_THAT(Centre(), LooksLike("#FFF"));

    // Moving the middle point must rebuild the mesh: the road leaves the centre and passes through
    // x = 2, which is about 0.85 of the picture's width.
    road.Require<Spline>().SetPoint(1, {2, 0, 0});
    EXPECT_THAT(Centre(), LooksLike("#000"));
    EXPECT_THAT(ColorAt(Picture(), 0.85f, 0.5f), LooksLike("#FFF"));
}

TEST(RenderDrawing, AMeshCanBeDrawnAtOnceAfterTheFrame) {
    struct Stamp : Component {
        void OnPostRender() override {
            // The mesh and the material are temporaries that end with this statement. At y = 4 the
            // quad is centred on 0.5 + 4 / 10 = 0.9 of the height.
            DrawMeshNow(*ReadAs<MeshRef>({DataNode::Parse("shape: Quad", "")}), *Material::Create("Unlit"), {0, 4, 0});
        }
    };
    Build(kFlatCamera).Add<Stamp>();
    RunFrames();
    EXPECT_THAT(ColorAt(Picture(), 0.5f, 0.9f), LooksLike("#FFF"));
}

TEST(RenderDrawing, EveryShaderCompilesWithAllItsSwitches) {
    const MeshRef mesh = ReadAs<MeshRef>({DataNode::Parse("shape: Quad", "")});
    // Completes a frame with nothing in it, from which the count of draw calls starts.
    Picture();
    int drawn = 0;
    for (const std::string& file : Resources::List("Shaders")) {
        if (!file.ends_with(".yaml")) continue;
        // Takes what lies between the first slash and the last dot, so "Shaders/Sky.yaml" gives
        // "Sky".
        const size_t start = file.find('/') + 1;
        Material material(Shader::Require(file.substr(start, file.rfind('.') - start)));
        material.blend = Blend::Alpha;
        for (const std::string& name : material.GetShader().Switches()) {
            // A switch that starts with HAS_ is turned on through a property: HAS_X sets _X to 1,
            // as dropping three letters keeps the underscore. Other switches are keywords.
            name.starts_with("HAS_") ? material.SetFloat(name.substr(3), 1) : material.SetKeyword(name, true);
        }
        DrawMeshNow(*mesh, material, {});
        // Each shader has to add exactly one call to the frame already counted.
        EXPECT_EQ(Display::LastFrame().drawCalls, ++drawn) << file;
    }
    // With an empty list the loop would check nothing and still pass.
    EXPECT_GT(drawn, 5);
}

}  // namespace
}  // namespace engine
