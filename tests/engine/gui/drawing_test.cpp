#include <fmt/core.h>

#include <algorithm>

#include "engine/core/files.hpp"
#include "engine/device/screen.hpp"
#include "engine/gui/atlas.hpp"
#include "engine/gui/image.hpp"
#include "engine/render/display.hpp"
#include "engine/render/frame_plan.hpp"
#include "engine/render/overlay.hpp"
#include "gui_support.hpp"

namespace engine {
namespace {

using namespace support;

/// `point` is in logical pixels; the picture is half that size.
testing::AssertionResult Shows(const Bitmap& picture, Vec2 point, Color expected) {
    const Color seen = picture.At(static_cast<int>(point.x / 2), picture.height - 1 - static_cast<int>(point.y / 2));
    const Color gap = seen - expected;
    if (glm::length(Vec3(gap.r, gap.g, gap.b)) < 0.04f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
}

TEST(GuiDrawing, ShapesAreRoundedFilledClippedFadedAndSorted) {
    UseFixtures("showcase");
    BuildCanvas(R"(
  - {Rect: {anchor: top-right, size: 200}, Canvas: {sortingOrder: 1}, Image: }
  - Image: {color: "#000"}
  - {Rect: {anchor: bottom-left, size: 400}, Image: {radius: full, fill: 0.75, fillDirection: Clockwise}}
  - {Rect: {size: 200}, ClipMask: , CanvasGroup: {alpha: 0.5}, children: [{Rect: {size: 600}, Image: {radius: 50}}]}
  - {Rect: {anchor: top-left, size: 400}, Image: {sprite: Pictures/cover, radius: 100}}
  - {Rect: {anchor: bottom-right, size: [400, 192]}, Image: {sprite: Pictures/gem, grey: true}})");
    const Bitmap picture = Display::Capture();
    const std::tuple<const char*, Vec2, Color> cases[] = {
        {"raised canvas", {1000, 1800}, kWhite},
        {"filled quarter", {100, 100}, kWhite},
        {"empty quarter", {100, 300}, kBlack},
        {"outside the circle", {380, 380}, kBlack},
        {"faded, in the mask", {630, 960}, {0.5f, 0.5f, 0.5f}},
        {"outside the mask", {650, 960}, kBlack},
        {"the cover's sea", {200, 1540}, Color::FromBytes(0x35, 0xC8, 0xFF)},
        {"its sky, a quarter down the gradient", {20, 1820}, Color::FromBytes(0x84, 0x5C, 0xBF)},
        {"the cover's corner", {10, 1530}, kBlack},
        {"grey gem", {880, 100}, {0.85f, 0.85f, 0.85f}},
        {"beside the gem", {760, 116}, kBlack},
    };
    for (const auto& [name, point, color] : cases) EXPECT_TRUE(Shows(picture, point, color)) << name;
}

TEST(GuiDrawing, TextsPicturesAndMasksShareOneBatchAndHiddenThingsAddNothing) {
    UseFixtures("showcase");
    SceneObject& canvas = BuildCanvas(R"(
  - {Rect: {size: 300}, ClipMask: , children: [{Text: {text: Hi 你好, outline: {width: 4}}}, {Image: {sprite: Pictures/gem}}]}
  - {Rect: {size: 100}, Image: {radius: 20, lip: 8, shadow: {blur: 20}}})");
    const std::vector<OverlayBatch> shown = Overlay::Collect();
    ASSERT_EQ(shown.size(), 1);

    Build("{Rect: {size: 100, at: [0, 300]}, Image: }", &canvas.Child(0));
    Build("{CanvasGroup: {alpha: 0}, Image: }", &canvas);
    EXPECT_EQ(Overlay::Collect().at(0).indices.size(), shown[0].indices.size());
}

TEST(GuiDrawing, OnlyAnOpaqueFullScreenShapeHidesTheWorld) {
    const std::pair<const char*, bool> cases[] = {
        {"Image: {color: '#123'}", true},
        {"{Rect: {margin: [0, -240, 0, 0]}, Image: {gradient: ['#123', '#456']}}", true},
        {"Image: {color: ['#123', 0.9]}", false},
        {"{CanvasGroup: {alpha: 0.5}, Image: }", false},
        {"{Rect: {margin: [0, 0, 0, 10]}, Image: }", false},
        {"Image: {radius: 10}", false},
        {"{Rect: {size: 200}, ClipMask: , children: [{Rect: {size: 4000}, Image: }]}", false},
    };
    for (const auto& [window, hides] : cases) {
        SceneObject& camera = Build("Camera:");
        SceneObject& canvas = BuildCanvas(fmt::format("  - {}", window));
        EXPECT_EQ(FramePlan().Passes().empty(), hides) << window;
        DestroyNow(&canvas);
        DestroyNow(&camera);
    }
}

TEST(GuiDrawing, AFullScreenWindowHidesTheWindowsBelowIt) {
    BuildCanvas(R"(
  - {Rect: {size: 200}, Canvas: {sortingOrder: -1}, Image: {color: '#F00'}}
  - Image: {color: '#123'}
  - {Rect: {size: 100}, Image: {color: '#0F0', radius: 10}})");
    const FramePlan plan;
    // The cover and the small shape on it, which is drawn from the atlas.
    ASSERT_EQ(plan.OverlayCalls().size(), 2);
    EXPECT_TRUE(plan.OverlayCalls()[0].coversScreen);
    EXPECT_TRUE(Shows(Display::Capture(), {540, 960}, Color::FromBytes(0, 0xFF, 0)));
    EXPECT_TRUE(Shows(Display::Capture(), {540, 1160}, Color::FromBytes(0x11, 0x22, 0x33)));
}

TEST(GuiDrawing, OnlyTrianglesOfPlainOpaqueColourGoWithoutBlending) {
    UseFixtures("showcase");
    const std::tuple<const char*, bool, bool> cases[] = {
        {"Image: {color: '#123'}", true, false},
        {"{Rect: {size: 400}, Image: {radius: 50}}", true, true},
        {"Image: {color: ['#123', 0.9]}", false, true},
        {"{CanvasGroup: {alpha: 0.5}, Image: }", false, true},
        {"{Rect: {size: 400}, Image: {sprite: Pictures/cover}}", false, true},
    };
    for (const auto& [window, opaque, blended] : cases) {
        SceneObject& canvas = BuildCanvas(fmt::format("  - {}", window));
        bool seenOpaque = false;
        bool seenBlended = false;
        for (const OverlayBatch& batch : Overlay::Collect()) {
            (batch.opaque ? seenOpaque : seenBlended) = true;
            if (!batch.opaque) continue;
            EXPECT_FALSE(batch.texture) << window;
            for (const uint32_t index : batch.indices) EXPECT_EQ(batch.vertices[index].color.a, 1) << window;
        }
        EXPECT_EQ(seenOpaque, opaque) << window;
        EXPECT_EQ(seenBlended, blended) << window;
        DestroyNow(&canvas);
    }
}

TEST(GuiDrawing, APictureIsCutIntoTheCellsThatFilteringCanMakeVisible) {
    Bitmap one = Bitmap::Filled(100, 70, kClear);
    one.bytes[4 * (10 * 100 + 50) + 3] = 1;
    const std::shared_ptr<const PictureCells> cells = PictureCells::Of(one);
    ASSERT_TRUE(cells);
    ASSERT_EQ(std::pair(cells->columns, cells->rows), std::pair(4, 3));
    EXPECT_EQ(std::ranges::count(cells->shown, true), 1);
    EXPECT_TRUE(cells->Shown(1, 1));

    // Four pixels from a cell's edge, filtering may still carry the pixel over.
    one.bytes[4 * (10 * 100 + 50) + 3] = 0;
    one.bytes[4 * (69 * 100 + 35) + 3] = 255;
    EXPECT_EQ(PictureCells::Of(one)->shown, std::vector<bool>({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    EXPECT_FALSE(PictureCells::Of(Bitmap::Filled(100, 70, kWhite)));
    EXPECT_FALSE(PictureCells::Of(Bitmap::Filled(32, 200, kClear)));
}

TEST(GuiDrawing, TheClearPartsOfALargePictureAreNotDrawn) {
    UseFixtures("showcase");
    BuildCanvas(R"(
  - Image: {color: '#123'}
  - {Rect: {size: 1000}, Image: {sprite: Pictures/corners}})");
    // The window's area is 1080 by 1920 logical pixels; the picture stands 1000 by 1000 of it.
    double drawn = 0;
    for (const OverlayBatch& batch : Overlay::Collect()) {
        for (size_t i = 0; batch.texture && i < batch.indices.size(); i += 3) {
            const Vec2 a = batch.vertices[batch.indices[i]].position;
            const Vec2 b = batch.vertices[batch.indices[i + 1]].position - a;
            const Vec2 c = batch.vertices[batch.indices[i + 2]].position - a;
            drawn += std::abs(b.x * c.y - b.y * c.x) / 2;
        }
    }
    EXPECT_LT(drawn, 0.3 * 1000 * 1000);

    const Bitmap picture = Display::Capture();
    EXPECT_TRUE(Shows(picture, {90, 1410}, Color::FromBytes(0xFF, 0, 0)));
    EXPECT_TRUE(Shows(picture, {990, 510}, Color::FromBytes(0, 0, 0xFF)));
    EXPECT_TRUE(Shows(picture, {540, 960}, Color::FromBytes(0x11, 0x22, 0x33)));
}

TEST(GuiDrawing, PicturesStillShowAfterTheAtlasHasFilledUp) {
    Screen::SetWindowSize(1080, 1920);
    Image& image = BuildCanvas("  - {Rect: {size: 1000}, Image: }").Child(0).Require<Image>();
    for (const char* color : {"red", "blue", "red", "blue", "lime", "white"}) {
        const std::string square = std::string(R"(<rect width="9" height="9" fill=")") + color + R"("/>)";
        image.SetSprite(Sprite::Decode(R"(<svg viewBox="0 0 9 9">)" + square + "</svg>"));
        Overlay::Collect();
    }
    EXPECT_TRUE(Shows(Display::Capture(), {540, 960}, kWhite));
}

TEST(GuiDrawing, PicturesShowAgainInTheNextDisplayOnceOneHasClosed) {
    Image& image = BuildCanvas("  - {Rect: {size: 1000}, Image: }").Child(0).Require<Image>();
    image.SetSprite(Sprite::Decode(R"(<svg viewBox="0 0 9 9"><rect width="9" height="9" fill="white"/></svg>)"));
    for (int display = 1; display <= 2; ++display) {
        EXPECT_TRUE(Shows(Display::Capture(), {540, 960}, kWhite)) << "display " << display;
        Display::Close();
    }
}

TEST(GuiSprite, ReadsItsSizeAndRefusesWhatIsNoPicture) {
    const std::string png = TemporaryFolder() + "/red.png";
    Bitmap::Filled(40, 20, {1, 0, 0, 1}).SavePng(png);
    const SpritePtr sprite = Sprite::Decode(ReadFile(png).value());
    EXPECT_EQ(sprite->Size(), Vec2(40, 20));
    EXPECT_EQ(sprite->Rasterize(0.25f).At(9, 4), (Color{1, 0, 0, 1}));

    EXPECT_EQ(Sprite::Decode(R"(<svg stroke-width="3" viewBox="0 0 30 10"/>)")->Size(), Vec2(30, 10));
    for (const char* broken : {"", "404 Not Found", R"(<svg width="0" height="5"/>)"})
        EXPECT_FALSE(Sprite::Decode(broken));
}

}  // namespace
}  // namespace engine
