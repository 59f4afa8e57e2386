/*
 * Turns a string into positioned glyph quads in two passes. BreakLines first measures in font
 * pixels and records character ranges with their widths; LayOutText then scales those by `unit`,
 * decides how many lines show, and walks the ranges again to place quads. Both passes must add
 * kerning and advances alike, or alignment would use widths that differ from what is drawn.
 */
#include "engine/ui/detail/TextLayout.h"

#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {

namespace {

struct Line {
    std::size_t begin, end; // characters [begin, end), trailing spaces excluded
    float width;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Breaks the text into lines no wider than `maxWidth` (pixels) when wrapping.
void BreakLines(std::u32string_view text, Font& font, int pixelSize, bool wrap, float maxWidth,
                std::vector<Line>& lines) {
    lines.clear();
    std::size_t begin = 0;
    // `<=` lets empty text, or text ending in a newline, still yield a last empty line.
    while (begin <= text.size()) {
        float pen = 0, widthAtBreak = 0;
        std::size_t breakAt = std::u32string_view::npos, i = begin;
        Font::Glyph previous;
        bool hasPrevious = false;
        float lineWidth = 0;
        for (; i < text.size() && text[i] != U'\n'; ++i) {
            const Font::Glyph glyph = font.GetGlyph(text[i], pixelSize);
            const float kern = hasPrevious ? font.Kerning(previous, glyph, pixelSize) : 0;
            const float next = pen + kern + glyph.advance;
            // `i > begin` keeps at least one character on every line, so the loop advances even
            // when a single glyph is too wide. Spaces never cause a wrap; they hang past the edge.
            if (wrap && next > maxWidth + 0.01f && i > begin && !IsSpace(text[i])) {
                if (breakAt == std::u32string_view::npos) { // a word longer than the line: cut it here
                    breakAt = i;
                    widthAtBreak = pen;
                }
                break;
            }
            // Only the first space after a visible character is a break point, so leading spaces
            // never produce an empty line. In "ab  cd" the break is at 2, and the next line begins
            // at 4.
            if (IsSpace(text[i]) && i > begin && !IsSpace(text[i - 1])) {
                breakAt = i;
                widthAtBreak = pen;
            }
            pen = next;
            if (!IsSpace(text[i])) lineWidth = pen;
            previous = glyph;
            hasPrevious = true;
        }
        if (i < text.size() && text[i] != U'\n') { // wrapped
            lines.push_back({begin, breakAt, widthAtBreak});
            begin = breakAt;
            while (begin < text.size() && IsSpace(text[begin]))
                ++begin;
            continue;
        }
        lines.push_back({begin, i, lineWidth});
        if (i >= text.size()) break;
        begin = i + 1;
    }
}

} // namespace

void LayOutText(std::u32string_view text, const TextSettings& s, TextLayout& out) {
    out.quads.clear();
    out.width = out.height = 0;
    out.lines = out.shownLines = 0;
    // A zero pixel size would divide by zero below; the result is already emptied.
    if (!s.font || s.pixelSize <= 0) return;
    Font& font = *s.font;
    const float unit = s.fontSize / static_cast<float>(s.pixelSize); // interface units per pixel
    static thread_local std::vector<Line> lines;
    BreakLines(text, font, s.pixelSize, s.wrap, s.bounds.width / unit, lines);

    const float ascent = font.Ascent(s.pixelSize) * unit;
    const float lineHeight =
        (font.Ascent(s.pixelSize) - font.Descent(s.pixelSize) + font.LineGap(s.pixelSize)) * unit *
        s.lineSpacing;
    const float textHeight = (font.Ascent(s.pixelSize) - font.Descent(s.pixelSize)) * unit;
    out.lines = static_cast<int>(lines.size());
    // Spacing counts only between lines: three lines with lineHeight 20 and textHeight 16 are 56
    // high.
    out.height = lines.empty() ? 0 : lineHeight * static_cast<float>(lines.size() - 1) + textHeight;
    for (const Line& l : lines)
        out.width = std::max(out.width, l.width * unit);

    int shown = out.lines;
    // With height 50, textHeight 16 and lineHeight 20 this gives 1 + int(34.01 / 20) = 2 lines.
    if (s.truncate) {
        // A line shows only when the whole of it fits.
        shown = s.bounds.height + 0.01f < textHeight
                    ? 0
                    : 1 + static_cast<int>((s.bounds.height + 0.01f - textHeight) / lineHeight);
        shown = std::min(shown, out.lines);
    }
    out.shownLines = shown;
    const float blockHeight = shown == 0 ? 0 : lineHeight * static_cast<float>(shown - 1) + textHeight;
    // Without truncation the spare height can be negative; it is not clamped, so tall text may
    // spill outside the rectangle.
    const float fromTop = (s.bounds.height - blockHeight) * VerticalFractionFromTop(s.alignment);
    float baseline = s.bounds.yMax() - fromTop - ascent;
    for (int l = 0; l < shown; ++l, baseline -= lineHeight) {
        const Line& line = lines[static_cast<std::size_t>(l)];
        float pen = s.bounds.xMin() + (s.bounds.width - line.width * unit) * HorizontalFraction(s.alignment);
        Font::Glyph previous;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Font::Glyph glyph = font.GetGlyph(text[i], s.pixelSize);
            if (i > line.begin) pen += font.Kerning(previous, glyph, s.pixelSize) * unit;
            // Glyphs without width get no quad but still advance the pen, so quads can be fewer
            // than characters.
            if (glyph.size.x > 0) {
                const Vector2 min(pen + glyph.offset.x * unit, baseline + glyph.offset.y * unit);
                out.quads.push_back({min, min + glyph.size * unit, glyph.uvMin, glyph.uvMax});
            }
            pen += glyph.advance * unit;
            previous = glyph;
        }
    }
}

} // namespace Engine::Detail
