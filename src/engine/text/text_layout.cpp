#include "engine/text/text_layout.hpp"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

using Paragraph = ShapedText::Paragraph;

constexpr float kDefaultMinScale = 0.6f;
constexpr float kShrinkStep = 0.96f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// In ems. A box that was fitted to a text must hold it, in spite of rounding.
constexpr float kRounding = 0.005f;

/// How far below the middle of its line a baseline lies, in ems, so that capitals and figures look centred.
constexpr float kBaselineDrop = 0.37f;

constexpr std::u32string_view kEllipsis = U"…";
constexpr std::u32string_view kNeverStartsLine =
    U",.!?:;)%、。，．！？：；）」』】》〉”’…ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverEndsLine = U"(（「『【《〈“‘";

/// Chinese and Japanese, which break between any two characters.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
    if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
    return before == U' ' || before == U'-' || before == U'\u200B' || IsIdeographic(before) || IsIdeographic(after);
}

struct Span {
    const Paragraph* paragraph;
    size_t begin;
    size_t end;

    /// It ends inside a word that is longer than a line.
    bool splitsWord = false;
};

/// The longest line that starts at `begin`. Spaces at its end take no room.
Span TakeLine(const Paragraph& paragraph, size_t begin, float width) {
    const std::u32string& characters = paragraph.characters;
    size_t lastBreak = begin;
    float used = 0;
    for (size_t i = begin; i < characters.size(); ++i) {
        if (i > begin && MayBreakBetween(characters[i - 1], characters[i])) lastBreak = i;
        used += paragraph.advances[i];
        if (used <= width + kRounding || i == begin || characters[i] == U' ' || paragraph.advances[i] == 0) continue;
        return lastBreak > begin ? Span{&paragraph, begin, lastBreak} : Span{&paragraph, begin, i, true};
    }
    return {&paragraph, begin, characters.size()};
}

std::vector<Span> BreakLines(const ShapedText& text, const TextStyle& style, float width) {
    std::vector<Span> spans;
    for (const Paragraph& paragraph : text.paragraphs) {
        size_t begin = 0;
        do {
            begin = spans.emplace_back(TakeLine(paragraph, begin, style.wrap ? width : kUnlimited)).end;
        } while (begin < paragraph.characters.size());
    }
    return spans;
}

/// The first line needs no more than its em, so a label does not shrink in a box as high as its font size.
size_t LinesThatFit(const TextStyle& style, float height) {
    return 1 + static_cast<size_t>(std::max(0.0f, (height + kRounding - 1) / style.lineHeight));
}

bool Fits(const ShapedText& text, const TextStyle& style, Vec2 room) {
    if (room.y + kRounding < 1 || (!style.wrap && text.Width() > room.x + kRounding)) return false;
    const std::vector<Span> spans = BreakLines(text, style, room.x);
    return spans.size() <= LinesThatFit(style, room.y) && std::ranges::none_of(spans, &Span::splitsWord);
}

std::u32string Characters(const Span& span) {
    std::u32string characters = span.paragraph->characters.substr(span.begin, span.end - span.begin);
    characters.erase(characters.find_last_not_of(U' ') + 1);
    return characters;
}

ShapedLine Shape(const Span& span, Font font) {
    const bool whole = span.end - span.begin == span.paragraph->characters.size();
    return whole ? span.paragraph->whole : ShapeLine(Characters(span), font);
}

/// As much of the paragraph from the span's start on as fits before an ellipsis.
ShapedLine ShapeCutShort(Span span, Font font, float width) {
    const std::vector<float>& advances = span.paragraph->advances;
    float left = width - ShapeLine(kEllipsis, font).width;
    for (span.end = span.begin; span.end < advances.size() && advances[span.end] <= left; ++span.end) {
        left -= advances[span.end];
    }
    return ShapeLine(Characters(span).append(kEllipsis), font);
}

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const TextStyle& style, Vec2 room) : size(std::max(style.size, 1.0f)) {
    const float minSize = std::max(style.minSize.value_or(size * kDefaultMinScale), 1.0f);
    while (style.shrink && size > minSize && !Fits(text, style, room / size)) {
        size = std::max(size * kShrinkStep, minSize);
    }
    lineHeight = size * style.lineHeight;

    const float width = room.x / size;
    const std::vector<Span> spans = BreakLines(text, style, width);
    const size_t shown = style.ellipsis ? std::min(spans.size(), LinesThatFit(style, room.y / size)) : spans.size();
    for (size_t i = 0; i < shown; ++i) {
        const bool tooWide = !style.wrap && spans[i].paragraph->whole.width > width + kRounding;
        const bool cutHere = style.ellipsis && (tooWide || (i + 1 == shown && shown < spans.size()));
        lines.push_back(cutHere ? ShapeCutShort(spans[i], text.font, width) : Shape(spans[i], text.font));
        cut |= cutHere;
    }
}

float TextLayout::HeightAt(const ShapedText& text, const TextStyle& style, float width) {
    return BreakLines(text, style, width / std::max(style.size, 1.0f)).size() * style.size * style.lineHeight;
}

Vec2 TextLayout::Extent() const {
    float width = 0;
    for (const ShapedLine& line : lines) width = std::max(width, line.width);
    return {width * size, lines.size() * lineHeight};
}

Vec2 TextLayout::LineOrigin(size_t line, Rect area, Vec2 align) const {
    const Vec2 block{lines[line].width * size, lines.size() * lineHeight};
    const Vec2 corner = area.Min() + (area.Size() - block) * align;
    return {corner.x, corner.y + block.y - (line + 0.5f) * lineHeight - kBaselineDrop * size};
}

}  // namespace engine
