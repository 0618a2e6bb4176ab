/*
 * Checks text from shaping to drawing: which glyphs a string gets, their order and advances, the
 * images rasterized from them, and how lines break or shrink in a box. Shaped lengths are in ems,
 * so they are multiplied by a font size to get the size on screen. Glyph index 0 stands for a
 * character that the font lacks, and several tests look for it. Warnings and faults are read from
 * a log capture that has to exist before the text is set.
 */
#include "engine/gui/text.hpp"

#include <algorithm>

#include "engine/render/overlay.hpp"
#include "engine/text/faces.hpp"
#include "gui_support.hpp"

namespace engine {
namespace {

using namespace support;

TEST(GuiText, FindsAGlyphForEveryScript) {
    for (const char* sample :
         {"Größe", "Привет", "مرحبا", "こんにちは", "你好", "안녕", "สวัสดี", "नमस्ते", "שלום", "★♪→"}) {
        const ShapedLine line = ShapedText(sample, Font::Bold).paragraphs.front().whole;
        EXPECT_GT(line.width, 1) << sample;
        EXPECT_EQ(std::ranges::count(line.glyphs, 0u, &ShapedGlyph::index), 0) << sample;
    }
}

TEST(GuiText, JoinsArabicAndRunsItFromTheRightAroundFigures) {
    const ShapedLine line = ShapeLine(U"سلم 12", Font::Bold);
    std::vector<size_t> order;
    for (const ShapedGlyph& glyph : line.glyphs) order.push_back(glyph.character);
    // Glyphs are listed from left to right. The figures 4 and 5 keep their own order at the left
    // end, followed by the space and the letters in reverse.
    EXPECT_EQ(order, (std::vector<size_t>{4, 5, 3, 2, 1, 0}));
    // The first letter is joined to its neighbour here, so its glyph differs from the one it has
    // alone.
    EXPECT_NE(line.glyphs.back().index, ShapeLine(U"س", Font::Bold).glyphs.front().index);
}

TEST(GuiText, AMissingGlyphIsAFaultOnlyInTheGamesOwnWords) {
    Text& text = BuildCanvas("  - Text:").Child(0).Require<Text>();
    const LogCapture log;
    text.SetPlayerText("\U0010FFF0 mine");
    // A direction mark and a line break have nothing to draw, so lacking a glyph for them is no
    // fault.
    text.SetText("я\u200F\n");
    EXPECT_TRUE(log.faults.empty());
    text.SetText("\U0010FFF0");
    EXPECT_TRUE(log.Contains("U+10FFF0"));
}

TEST(GuiText, AnEmojiIsAPictureInItsOwnColoursAsTallAsTheLine) {
    const ShapedLine line = ShapedText("夏の海 🌊🎵 mix", Font::Bold).paragraphs.front().whole;
    ASSERT_EQ(line.glyphs.size(), 10);
    EXPECT_EQ(std::ranges::count(line.glyphs, 0u, &ShapedGlyph::index), 0);
    const ShapedGlyph& wave = line.glyphs[4];
    EXPECT_NE(wave.face, line.glyphs[0].face);
    EXPECT_NEAR(wave.advance, 1.25f, 0.05f);
    // Glyph 6 is the space after the two emoji, so it lies two emoji advances from the first.
    EXPECT_NEAR(line.glyphs[6].position.x, wave.position.x + 2 * wave.advance, 0.01f);

    for (const int oversampling : {1, 2}) {
        const GlyphImage image = Faces::Rasterize({wave.face, wave.index, 60, 0, oversampling});
        ASSERT_TRUE(image.Coloured());
        // The emoji reach from below the baseline to about the top of the capitals, within a line of 1.25 ems.
        EXPECT_NEAR(image.height, 60 * 1.17f, 2);
        EXPECT_NEAR(image.top, 60 * 0.93f, 2);
        // Oversampling stretches the width alone: 75 at one and 150 at two, while height and top
        // stay the same.
        EXPECT_NEAR(image.width, 60 * 1.25f * oversampling, 2 * oversampling);
        int blue = 0;
        for (size_t i = 0; i < image.coverage.size(); ++i) {
            const uint8_t* pixel = &image.pixels[4 * i];
            EXPECT_EQ(pixel[3], image.coverage[i]);
            // Counts opaque pixels whose third byte, blue, exceeds the first, red, by more than
            // 100.
            blue += pixel[3] == 255 && pixel[2] > pixel[0] + 100;
        }
        EXPECT_GT(blue, image.width * image.height / 8) << "the wave is blue";
    }
}

/// A joined emoji, a skin tone and a flag are each one picture, not their parts side by side.
TEST(GuiText, AnEmojiSequenceIsOnePicture) {
    // The strings hold three, two and two code points, so shaping them one by one would give more
    // than one glyph.
    for (const char* sequence : {"👩‍🎤", "👍🏽", "🇯🇵"}) {
        const ShapedLine line = ShapedText(sequence, Font::Bold).paragraphs.front().whole;
        ASSERT_EQ(line.glyphs.size(), 1) << sequence;
        EXPECT_NE(line.glyphs[0].index, 0u) << sequence;
        EXPECT_NEAR(line.glyphs[0].advance, 1.25f, 0.05f) << sequence;
    }
}

TEST(GuiText, AnEmojiKeepsItsColoursAndStaysOutOfTheOutline) {
    BuildCanvas("  - {Rect: {size: [300, 60]}, Text: {text: m🌊, color: '#F00', outline: {width: 4}}}");
    const std::vector<OverlayBatch> shown = Overlay::Collect();
    ASSERT_EQ(shown.size(), 1);
    std::vector<Color> quads;
    // A quad has four vertices, so the first of each four gives its colour.
    for (size_t i = 0; i < shown[0].vertices.size(); i += 4) quads.push_back(shown[0].vertices[i].color);
    // The outline of the letter, then the letter and the emoji.
    ASSERT_EQ(quads.size(), 3);
    EXPECT_EQ(quads[1], (Color{1, 0, 0, 1}));
    // White leaves the picture's own colours as they are, where the text's red would tint them.
    EXPECT_EQ(quads[2], kWhite);
}

TEST(GuiText, ACharacterThatNoFontHasIsABoxAndAWarningOnce) {
    const LogCapture log;
    for (int i = 0; i < 2; ++i) {
        const ShapedLine line = ShapedText("a\U0010FFF1b", Font::Regular).paragraphs.front().whole;
        ASSERT_EQ(line.glyphs.size(), 3);
        EXPECT_EQ(line.glyphs[1].index, 0u);
        EXPECT_GT(Faces::Rasterize({line.glyphs[1].face, 0, 40}).width, 10) << "the box shows";
    }
    // Both rounds shape the same character, yet the log may mention it once.
    EXPECT_EQ(std::ranges::count_if(log.lines,
                                    [](const std::string& line) { return line.find("U+10FFF1") != std::string::npos; }),
              1);
    EXPECT_TRUE(log.faults.empty());
}

TEST(GuiText, BreaksLinesWhereTheScriptAllows) {
    const TextStyle style{.size = 100, .shrink = false};
    // At size 100 an ideograph is 100 wide, so three fit into 305. The space at a break is dropped
    // and an empty paragraph keeps a line of its own. The ideographic full stop may not start a
    // line and takes the character before it along. The no-break space holds its words together
    // until they prove too wide for a line.
    const std::pair<std::string, std::vector<size_t>> cases[] = {
        {"mm mm\n\nm", {2, 2, 0, 1}},
        {"一二三四五", {3, 2}},
        {"一二三。四", {2, 3}},
        {"m mm\u00A0m", {1, 3, 1}},
    };
    for (const auto& [source, expected] : cases) {
        std::vector<size_t> lengths;
        const TextLayout layout(ShapedText(source, Font::Bold), style, {305, 1000});
        for (const ShapedLine& line : layout.lines) lengths.push_back(line.glyphs.size());
        EXPECT_EQ(lengths, expected) << source;
    }
}

TEST(GuiText, ShrinksBeforeItCutsAndNeverOverflows) {
    const auto fit = [](const char* source) {
        return TextLayout(ShapedText(source, Font::Bold), {.size = 50}, {200, 56});
    };
    EXPECT_EQ(fit("一二三四").size, 50);
    // Five ideographs fit 200 at 40 or less, and the box is too low for a second line.
    EXPECT_NEAR(fit("一二三四五").size, 39, 1);
    EXPECT_FALSE(fit("一二三四五").cut);

    const TextLayout cut = fit("A title that is far too long for its card");
    EXPECT_TRUE(cut.cut);
    // Shrinking stops at 30, three fifths of the wanted size, and what is still too long is cut.
    EXPECT_FLOAT_EQ(cut.size, 30);
    EXPECT_LE(cut.Extent().x, 200);
    EXPECT_EQ(cut.lines.size(), 1);
}

}  // namespace
}  // namespace engine
