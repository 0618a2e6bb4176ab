/*
 * Checks that a picture's size is read from its first bytes and that this size decides whether the
 * picture is decoded. Hand-made PNG, JPEG and SVG beginnings go through Bitmap::SizeOf in one
 * parameterised test, each with the size expected or nullopt. The bounds tests then pass whole
 * pictures to Bitmap::Decode and Sprite::Decode, which have to agree on what is refused and how
 * large an SVG comes out.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/gui/sprite.hpp"
#include "engine/render/bitmap.hpp"
#include "support/blank_png.hpp"
#include "support/engine.hpp"

namespace engine {
namespace {

/// The start of a JPEG: its start marker, a JFIF segment, then a baseline frame header of this size.
std::string JpegStart(int width, int height) {
    std::string jpeg = "\xFF\xD8\xFF\xE0";
    // The segment length 0x0010 counts itself: 2 length bytes, 4 of "JFIF" and 10 of filler make
    // 16. A reader that skips by length lands exactly on the frame marker.
    jpeg += std::string{'\x00', '\x10'} + "JFIF" + std::string(10, '\x01');
    jpeg += std::string{'\xFF', '\xC0', '\x00', '\x11', '\x08'};
    // JPEG stores the height before the width, high byte first: 1920 is 0x0780 and goes in as 07
    // 80.
    jpeg += {static_cast<char>(height >> 8), static_cast<char>(height & 0xFF)};
    jpeg += {static_cast<char>(width >> 8), static_cast<char>(width & 0xFF)};
    // The filler completes the frame's stated length of 17: 2 length bytes, 1 of precision, 4 of
    // size and these 10.
    return jpeg + std::string(10, '\x01');
}

struct SizeCase {
    const char* name;
    std::string bytes;
    std::optional<Vec2> size;
};

// GoogleTest finds this by its name and argument type, and so prints a case by its name instead of
// its raw bytes.
void PrintTo(const SizeCase& tried, std::ostream* out) { *out << tried.name; }

class RenderPictureSize : public testing::TestWithParam<SizeCase> {};

TEST_P(RenderPictureSize, IsReadFromTheHeaderAlone) { EXPECT_EQ(Bitmap::SizeOf(GetParam().bytes), GetParam().size); }

const std::string kPng = support::BlankPng(300, 20);
/// 300 comments of a kilobyte each, and a byte of fill, stand between the start marker and the frame.
const std::string kJpegOfManySegments = [] {
    // The length 0x03EA is 1002, the 1000 letters and the 2 length bytes themselves.
    const std::string comment = std::string{'\xFF', '\xFE', '\x03', '\xEA'} + std::string(1000, 'c');
    std::string jpeg = "\xFF\xD8";
    for (int i = 0; i < 300; ++i) jpeg += comment;
    // JpegStart brings a start marker of its own, which substr(2) drops because one already stands
    // in front. The extra FF is legal padding before the next marker.
    return jpeg + "\xFF" + JpegStart(64, 32).substr(2);
}();
const std::string kProgressiveJpeg = [] {
    std::string jpeg = JpegStart(640, 480);
    // The start marker takes 2 bytes and the JFIF segment 18, so the frame marker is at 20 and 21.
    // C2 in place of C0 makes the frame progressive.
    jpeg[21] = '\xC2';
    return jpeg;
}();

// The cuts sit on field borders. 20 bytes of PNG end between width and height, while 64 hold the
// whole header. 22 bytes of JPEG end right after the frame marker, and 26 end between the two
// bytes of the height. SVG lengths count 96 pixels to the inch, so 0.5in is 48.
INSTANTIATE_TEST_SUITE_P(
    Headers, RenderPictureSize,
    testing::Values(
        SizeCase{"Png", kPng, Vec2(300, 20)},
        SizeCase{"PngOfTwentyThousandPixelsASide", support::BlankPng(20000, 20000).substr(0, 64), Vec2(20000, 20000)},
        SizeCase{"PngCutInsideItsHeader", kPng.substr(0, 20), std::nullopt},
        SizeCase{"PngWithoutItsHeader", kPng.substr(0, 8) + std::string(20, 'x'), std::nullopt},
        SizeCase{"Jpeg", JpegStart(1080, 1920), Vec2(1080, 1920)},
        SizeCase{"ProgressiveJpeg", kProgressiveJpeg, Vec2(640, 480)},
        SizeCase{"JpegWithItsFrameAfterManySegments", kJpegOfManySegments, Vec2(64, 32)},
        SizeCase{"JpegCutBeforeItsFrame", JpegStart(1080, 1920).substr(0, 22), std::nullopt},
        SizeCase{"JpegCutInsideItsFrame", JpegStart(1080, 1920).substr(0, 26), std::nullopt},
        SizeCase{"Svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="48"/>)", Vec2(96, 48)},
        SizeCase{"SvgOfAViewBox", R"(<svg viewBox="0 0 512 256"></svg>)", Vec2(512, 256)},
        SizeCase{"SvgInPixelsAndInches", R"(<svg width="24px" height="0.5in" viewBox="0 0 1 1"/>)", Vec2(24, 48)},
        SizeCase{"SvgInPercentOfItsViewBox", R"(<svg width="100%" height="100%" viewBox="0 0 40 30"/>)", Vec2(40, 30)},
        SizeCase{"SvgOfNoWidth", R"(<svg width="0" height="0" viewBox="0 0 40 30"/>)", Vec2(40, 30)},
        SizeCase{"SvgOfOnlyShapes", R"(<svg><rect width="30" height="20"/></svg>)", std::nullopt},
        SizeCase{"HtmlPage", "<html><body>Not found</body></html>", std::nullopt}, SizeCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RenderPictureBounds, APictureLargerThanTheGameDrawsIsRefusedBeforeItIsDecoded) {
    const std::string huge = support::BlankPng(20000, 20000);
    EXPECT_FALSE(Bitmap::Decode(huge));
    EXPECT_EQ(Sprite::Decode(huge), nullptr);
    // One pixel past the longest side that is accepted: a strip 8192 wide decodes in a later test.
    EXPECT_FALSE(Bitmap::Decode(support::BlankPng(8193, 10)));
    EXPECT_FALSE(Bitmap::Decode(R"(<svg width="20000" height="20000"></svg>)"));
    // The size asked for is bounded as well: the SVG itself is only 96 by 96.
    EXPECT_FALSE(Bitmap::Decode(R"(<svg width="96" height="96"></svg>)", 9000, 9000));
}

TEST(RenderPictureBounds, AnSvgIsDrawnNoLargerThanTheSizeItsHeaderGives) {
    // However the size is worded, what is drawn is what was checked: a size in millimetres with a small view box, or
    // no size with a huge view box, is beyond the bound, and a small size of a huge view box is drawn small.
    EXPECT_FALSE(Bitmap::Decode(R"(<svg width="3000mm" height="3000mm" viewBox="0 0 10 10"><rect/></svg>)"));
    EXPECT_FALSE(Bitmap::Decode(R"(<svg width="0" height="0" viewBox="0 0 20000 20000"><rect/></svg>)"));
    struct Drawn {
        const char* svg;
        int width, height;
    };
    for (const auto& [svg, width, height] : {
             // The shapes are larger or smaller than the picture on purpose, since they must not
             // affect its size. 10mm is 10 / 25.4 * 96 = 37.8 pixels, which is drawn as 38.
             Drawn{R"(<svg width="2" height="2" viewBox="0 0 100000 100000"><rect width="9" height="9"/></svg>)", 2, 2},
             Drawn{R"(<svg width="24px" height="1in"><rect width="9" height="9"/></svg>)", 24, 96},
             Drawn{R"(<svg width="10mm" height="10mm" viewBox="0 0 1 1"><rect width="1" height="1"/></svg>)", 38, 38},
         }) {
        const std::optional<Bitmap> drawn = Bitmap::Decode(svg);
        ASSERT_TRUE(drawn) << svg;
        EXPECT_EQ(Vec2(drawn->width, drawn->height), Vec2(width, height)) << svg;
        const SpritePtr sprite = Sprite::Decode(svg);
        ASSERT_NE(sprite, nullptr) << svg;
        // Rounding up lets a sprite size of 37.8 match the 38 whole pixels of the bitmap.
        EXPECT_EQ(Vec2(std::ceil(sprite->Size().x), std::ceil(sprite->Size().y)), Vec2(width, height)) << svg;
    }
}

TEST(RenderPictureBounds, AScreenfulOnADenseDisplayAndAPictureCutShortAreTold) {
    const std::optional<Bitmap> screenful = Bitmap::Decode(support::BlankPng(2160, 3840));
    ASSERT_TRUE(screenful);
    EXPECT_EQ(screenful->width, 2160);
    EXPECT_EQ(screenful->height, 3840);
    const SpritePtr strip = Sprite::Decode(support::BlankPng(8192, 16));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Size(), Vec2(8192, 16));
    // The header is whole, so its size reads; the rest does not decode.
    EXPECT_EQ(Sprite::Decode(kPng.substr(0, kPng.size() / 2)), nullptr);
}

}  // namespace
}  // namespace engine
