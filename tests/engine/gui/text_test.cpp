#include "engine/gui/text.hpp"

#include <algorithm>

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
    EXPECT_EQ(order, (std::vector<size_t>{4, 5, 3, 2, 1, 0}));
    EXPECT_NE(line.glyphs.back().index, ShapeLine(U"س", Font::Bold).glyphs.front().index);
}

TEST(GuiText, AMissingGlyphIsAFaultOnlyInTheGamesOwnWords) {
    Text& text = BuildCanvas("  - Text:").Child(0).Require<Text>();
    const LogCapture log;
    text.SetPlayerText("\U0010FFF0 mine");
    text.SetText("я\u200F\n");
    EXPECT_TRUE(log.faults.empty());
    text.SetText("\U0010FFF0");
    EXPECT_TRUE(log.Contains("U+10FFF0"));
}

TEST(GuiText, BreaksLinesWhereTheScriptAllows) {
    const TextStyle style{.size = 100, .shrink = false};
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
    EXPECT_NEAR(fit("一二三四五").size, 39, 1);
    EXPECT_FALSE(fit("一二三四五").cut);

    const TextLayout cut = fit("A title that is far too long for its card");
    EXPECT_TRUE(cut.cut);
    EXPECT_FLOAT_EQ(cut.size, 30);
    EXPECT_LE(cut.Extent().x, 200);
    EXPECT_EQ(cut.lines.size(), 1);
}

}  // namespace
}  // namespace engine
