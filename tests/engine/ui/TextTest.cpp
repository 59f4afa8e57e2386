/*
 * Checks how labels measure, wrap, align and truncate their text, and how a font fills its glyph
 * atlas. All but the atlas test build labels through one fixture and take the expected widths and
 * heights from the font's own metrics instead of fixed numbers. What is drawn is judged from the
 * label's mesh, by the box its vertices span or by the number of glyph quads. The fixture borrows
 * the default font, so counts of rasterised glyphs are compared with a count read earlier in the
 * same test.
 */
#include "UiFixture.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

using Engine::Font;
using Engine::HorizontalWrapMode;
using Engine::Text;
using Engine::TextAnchor;
using Engine::Vector2;
using Engine::VerticalWrapMode;

namespace {

class Labels : public UiTest {
protected:
    Labels() : font(*Font::Default()) {}
    // A label of the given box on a scale-1 overlay, pivot at its centre.
    Text& Label(const std::string& content, Vector2 size, int fontSize = 20) {
        // Moving the pivot to the centre makes mesh positions run from minus half to plus half the
        // box; the alignment test relies on this when it adds half the size back.
        Text& label = MakeAt<Text>("label", canvas.transform(), {0, 0}, size);
        label.rectTransform().pivot(Vector2(0.5f));
        label.fontSize(fontSize);
        label.text(content);
        return label;
    }
    // The advance of a string in pixels at a size, kerning included, as the font reports it.
    float Advance(std::u32string_view s, int size) {
        float width = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Asking for a glyph also puts it in the atlas if it is not there yet, so a call to
            // this helper can change the font's counters.
            const Font::Glyph g = font.GetGlyph(s[i], size);
            // Kerning belongs to a pair, so it is added from the second character on.
            if (i > 0) width += font.Kerning(font.GetGlyph(s[i - 1], size), g, size);
            width += g.advance;
        }
        return width;
    }
    // Left, right, bottom and top of the label's glyphs.
    static Engine::Rect Ink(Text& label) {
        // Needs at least one vertex: front() on the mesh of an empty label is undefined.
        const auto& v = label.GetMesh().Vertices();
        Engine::Rect r(v.front().position.x, v.front().position.y, 0, 0);
        // The right and top edges are tracked apart from the rectangle, which stores a size that
        // would go wrong whenever x or y moves.
        float x1 = r.x, y1 = r.y;
        for (const auto& p : v) {
            r.x = std::min(r.x, p.position.x), r.y = std::min(r.y, p.position.y);
            x1 = std::max(x1, p.position.x), y1 = std::max(y1, p.position.y);
        }
        return Engine::Rect(r.x, r.y, x1 - r.x, y1 - r.y);
    }
    // Each drawn glyph is a quad of four vertices. Spaces and line breaks have none, so "Level 1"
    // counts 6.
    static int Glyphs(Text& label) { return label.GetMesh().currentVertCount() / 4; }

    Font& font;
    Engine::Canvas& canvas = MakeCanvas("canvas");
};

// The line gap counts only between lines: n lines are (n - 1) * lineHeight + oneLine high. A
// single line is therefore ascent minus descent, with descent negative below the baseline.
TEST_F(Labels, MeasuresTheWidestLineAndTheHeightOfAllLines) {
    Text& label = Label("Hello", {500, 100});
    EXPECT_NEAR(label.preferredWidth(), Advance(U"Hello", 20), 1e-3f);
    const float lineHeight = font.Ascent(20) - font.Descent(20) + font.LineGap(20);
    const float oneLine = font.Ascent(20) - font.Descent(20);
    EXPECT_NEAR(label.preferredHeight(), oneLine, 1e-3f);

    label.text("Hello\nWorld wide");
    EXPECT_NEAR(label.preferredWidth(), Advance(U"World wide", 20), 1e-3f) << "the widest line";
    EXPECT_NEAR(label.preferredHeight(), lineHeight + oneLine, 1e-3f);

    label.fontSize(40);
    EXPECT_NEAR(label.preferredWidth(), Advance(U"World wide", 40), 1e-3f);
    // The exact width at 40 is checked above; this makes sure the font's own advances really grow
    // with the size, so that check cannot pass on two equal widths.
    EXPECT_GT(label.preferredWidth(), 1.9f * Advance(U"World wide", 20));
}

TEST_F(Labels, WrapsBetweenWordsAndCutsWordsLongerThanTheLine) {
    const float hello = Advance(U"Hello", 20);
    // Two words and a space fit into 2.5 word widths, three words do not. Without spaces the 15
    // letters need three word widths, so they also fill two lines.
    Text& label = Label("Hello Hello Hello", {hello * 2.5f, 500});
    const float lineHeight = font.Ascent(20) - font.Descent(20) + font.LineGap(20);
    const float oneLine = font.Ascent(20) - font.Descent(20);
    EXPECT_NEAR(label.preferredHeight(), lineHeight + oneLine, 1e-3f) << "two words fit on the first line";
    label.horizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_NEAR(label.preferredHeight(), oneLine, 1e-3f);
    label.horizontalOverflow(HorizontalWrapMode::Wrap);
    label.text("HelloHelloHello");
    EXPECT_NEAR(label.preferredHeight(), lineHeight + oneLine, 1e-3f)
        << "a word too long for the line is cut";
    // Cut here means continued on the next line: no letter is lost.
    EXPECT_EQ(Glyphs(label), 15);
}

struct AlignCase {
    TextAnchor anchor;
    float x; // 0 left, 0.5 centre, 1 right: where the ink sits across the box
    float y; // likewise from the bottom
};

class Alignment : public Labels, public ::testing::WithParamInterface<AlignCase> {};

// The position is the ink's distance from the box's left or lower edge as a share of the free
// space. Ink 60 wide leaves 340 free; centred it starts at -30, and (-30 + 200) / 340 = 0.5.
TEST_P(Alignment, PlacesTheTextInItsBox) {
    Text& label = Label("Tank", {400, 200}, 30);
    label.alignment(GetParam().anchor);
    const Engine::Rect ink = Ink(label);
    const float freeX = 400 - ink.width, freeY = 200 - ink.height;
    // The tolerances are there because text is placed by advances and line metrics, while the ink
    // leaves small gaps inside them. "Tank" has no descender, so the vertical gap is the larger
    // one.
    EXPECT_NEAR((ink.x + 200) / freeX, GetParam().x, 0.05f);
    EXPECT_NEAR((ink.y + 100) / freeY, GetParam().y, 0.08f);
}

INSTANTIATE_TEST_SUITE_P(Anchors, Alignment,
                         ::testing::Values(AlignCase{TextAnchor::UpperLeft, 0, 1},
                                           AlignCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           AlignCase{TextAnchor::LowerRight, 1, 0},
                                           AlignCase{TextAnchor::UpperCenter, 0.5f, 1}));

// The third line would need two line heights plus its own height, more than the box has, so it is
// left out whole and 6 of 9 letters remain.
TEST_F(Labels, TruncatingDropsLinesThatDoNotFit) {
    const float lineHeight = font.Ascent(20) - font.Descent(20) + font.LineGap(20);
    Text& label = Label("one\ntwo\nsix", {300, lineHeight * 2});
    EXPECT_EQ(Glyphs(label), 6) << "two whole lines fit";
    label.verticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(Glyphs(label), 9);
}

TEST_F(Labels, CharactersTheFontLacksGetTheReplacementGlyph) {
    ASSERT_FALSE(font.HasCharacter(U'\u4E2D'));
    // The UTF-8 bytes of the character asserted missing above: three bytes, but one character and
    // so one glyph.
    Text& label = Label("\xE4\xB8\xAD", {300, 100});
    Text& replacement = MakeAt<Text>("replacement", canvas.transform(), {0, 0}, {300, 100});
    replacement.fontSize(20);
    replacement.text("\xEF\xBF\xBD");
    ASSERT_EQ(Glyphs(label), 1);
    // Equal atlas coordinates mean the same glyph. Both labels use size 20, since glyphs are kept
    // per size.
    EXPECT_EQ(label.GetMesh().Vertices()[0].uv0, replacement.GetMesh().Vertices()[0].uv0);
    // The literal is split because a hex escape takes every hex digit that follows, and "b" is
    // one. The byte 0xFF never occurs in valid UTF-8.
    Text& broken = Label("a\xFF"
                         "b",
                         {300, 100});
    EXPECT_EQ(Glyphs(broken), 3) << "a malformed byte is one replacement glyph";
}

TEST_F(Labels, AnOverlongFormShowsAsReplacementsNotAsTheCharacterItHides) {
    Text& label = Label("\xC0\xAF", {300, 100}); // "/" spelt in two bytes
    // Both bytes are invalid on their own, so two replacements are expected, not one.
    EXPECT_NEAR(label.preferredWidth(), Advance(U"\uFFFD\uFFFD", 20), 1e-3f);
    // Guards the check above: it would prove nothing if a slash happened to be as wide as two
    // replacements.
    EXPECT_GT(std::abs(label.preferredWidth() - Advance(U"/", 20)), 1.0f);
}

TEST_F(Labels, GlyphsAreRasterisedOnceAndLabelsRebuiltOnlyWhenTheyChange) {
    // No other label here uses size 23, so the question mark added below is new to the shared
    // font.
    Text& label = Label("Fight!", {300, 100}, 23);
    runtime.Step();
    const int rasterised = font.rasterisedGlyphs();
    const int builds = label.RebuildCount();
    label.rectTransform().anchoredPosition(Vector2(40, 40));
    runtime.RunFrames(3);
    EXPECT_EQ(label.RebuildCount(), builds) << "moving a label does not lay it out again";
    // Colour and text change within one frame, and together they may cost only one rebuild.
    label.color({1, 0, 0, 1});
    label.text("Fight");
    runtime.Step();
    EXPECT_EQ(font.rasterisedGlyphs(), rasterised) << "the same letters at the same size";
    EXPECT_EQ(label.RebuildCount(), builds + 1);
    label.text("Fight?");
    runtime.Step();
    EXPECT_EQ(font.rasterisedGlyphs(), rasterised + 1) << "only the new letter";
}

// The atlas starts low and doubles in height as glyphs come, keeping the glyphs it has (their
// pixels where their new coordinates say); only at its full height is it cleared.
TEST(GlyphAtlas, GrowsKeepingItsGlyphsThenClearsAtItsFullHeight) {
    // Loaded here instead of borrowed from the fixture, as the test needs an atlas still at its
    // lowest height and ends by clearing it.
    const auto font = Font::Load(Font::DefaultPath);
    ASSERT_TRUE(font);
    // Reads the atlas through the font on each call and turns coordinates back into pixels,
    // rounding away the float error. Coordinates depend on the atlas height, so a glyph fetched
    // before a growth must not be used after it.
    const auto inkOf = [&](const Font::Glyph& g) { // the glyph's alpha, row by row, from its coordinates
        const Engine::Texture2D& atlas = *font->atlas();
        std::vector<float> ink;
        const int x0 = static_cast<int>(std::lround(g.uvMin.x * atlas.width()));
        const int y0 = static_cast<int>(std::lround(g.uvMin.y * atlas.height()));
        for (int y = 0; y < static_cast<int>(g.size.y); ++y)
            for (int x = 0; x < static_cast<int>(g.size.x); ++x)
                ink.push_back(atlas.GetPixel(x0 + x, y0 + y).a);
        return ink;
    };
    const std::vector<float> first = inkOf(font->GetGlyph(U'A', 60));
    ASSERT_EQ(font->atlas()->height(), Font::MinAtlasHeight);
    // Every doubling up to the full height, then one clear.
    std::vector<int> expected;
    for (int height = Font::MinAtlasHeight * 2; height <= Font::MaxAtlasHeight; height *= 2)
        expected.push_back(height);
    // The clear keeps the height, so the full height is listed twice. Were the limits 256 and
    // 1024, the list would be 512, 1024, 1024.
    expected.push_back(Font::MaxAtlasHeight);
    std::vector<int> heights;
    // Every size makes a new, larger W, which fills the atlas step by step. The limit of 400 ends
    // the loop if the atlas stops changing; the final comparison then fails.
    for (int size = 61; size < 400 && heights.size() < expected.size(); ++size) {
        const int generation = font->atlasGeneration();
        const int before = font->atlas()->height();
        font->GetGlyph(U'W', size);
        // The generation changes when the atlas grows or is cleared; if it is the same, this W
        // simply fitted.
        if (font->atlasGeneration() == generation) continue;
        heights.push_back(font->atlas()->height());
        // Only a growth keeps the old glyphs. After the clear the A is gone, and asking for it
        // would rasterise it again.
        if (font->atlas()->height() > before) {
            const int rasterised = font->rasterisedGlyphs();
            EXPECT_EQ(inkOf(font->GetGlyph(U'A', 60)), first) << "at height " << font->atlas()->height();
            EXPECT_EQ(font->rasterisedGlyphs(), rasterised) << "kept, not rasterised again";
        }
    }
    EXPECT_EQ(heights, expected);
}

TEST_F(Labels, GlyphsFollowTheCanvasScaleWhileLayoutStaysInUnits) {
    Text& label = Label("Merge tanks", {600, 100}, 20);
    const float atOne = label.preferredWidth();
    runtime.Step();
    const int before = font.rasterisedGlyphs();
    canvas.gameObject().AddComponent<Engine::CanvasScaler>()->scaleFactor(2);
    runtime.Step();
    EXPECT_GT(font.rasterisedGlyphs(), before) << "sharper glyphs for the bigger screen";
    // Advances at the doubled pixel size, divided back into units, need not match those at size 20
    // exactly, hence the 3 percent.
    EXPECT_NEAR(label.preferredWidth(), atOne, atOne * 0.03f);
}

TEST_F(Labels, AMissingFontIsReportedOnceAndTheLabelUsesTheDefault) {
    try {
        Font::Load("/nowhere/Missing.ttf");
        // Reached only if Load returns instead of throwing.
        ADD_FAILURE() << "a missing font was read";
    } catch (const Engine::AssetError& e) {
        EXPECT_STREQ(e.what(), "/nowhere/Missing.ttf: font file not found");
    }
    Text& label = Label("Level 1", {300, 100});
    label.font(nullptr);
    EXPECT_EQ(label.font(), &font);
    EXPECT_EQ(Glyphs(label), 6);
}

TEST_F(Labels, ABoldLabelWithoutAFontOfItsOwnUsesTheBoldFace) {
    Text& label = Label("LEVEL 42", {600, 100}, 40);
    const float regular = label.preferredWidth();
    label.fontStyle(Engine::FontStyle::Bold);
    // Without this, a missing bold face would let the next comparison pass with null on both
    // sides.
    ASSERT_NE(Font::DefaultBold(), nullptr);
    EXPECT_EQ(label.font(), Font::DefaultBold());
    EXPECT_NE(Font::DefaultBold(), &font);
    EXPECT_GT(label.preferredWidth(), regular * 1.05f) << "bold glyphs are wider";
    // The style is still bold here, so an assigned font has to win over it.
    label.font(&font);
    EXPECT_EQ(label.font(), &font) << "a font of its own is drawn whatever the style";
}

} // namespace
