/*
 * Turns a string into glyph quads and measures it for layout. Setters store a value and mark the
 * mesh as out of date; OnPopulateMesh later lays the text out and adds one quad per glyph. It also
 * records the font, pixel size and atlas generation it used, which CheckExternalChanges compares
 * with the present ones. Drawing and measuring share LayOut but keep their results in separate
 * buffers.
 */
#include "engine/ui/Text.h"

#include "engine/core/Utf8.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

ENGINE_REGISTER(Text);

// Only settings are listed; the decoded characters, the layouts and the _built values are derived
// from them.
void Text::Describe(TypeBuilder<Text>& type) {
    type.Field("text", &Text::_text)
        .Field("font", &Text::_font)
        .Field("fontStyle", &Text::_fontStyle)
        .Field("fontSize", &Text::_fontSize)
        .Field("alignment", &Text::_alignment)
        .Field("horizontalOverflow", &Text::_horizontalOverflow)
        .Field("verticalOverflow", &Text::_verticalOverflow)
        .Field("lineSpacing", &Text::_lineSpacing);
}

namespace {} // namespace

void Text::text(std::string value) {
    if (_text == value) return;
    _text = std::move(value);
    // The next LayOut decodes the new string; until then _characters still holds the old one.
    _decoded = false;
    SetVerticesDirty();
}

Font* Text::font() const {
    Font* own = _font.TryGet();
    if (own) return own;
    return _fontStyle == FontStyle::Bold ? Font::DefaultBold() : Font::Default();
}

void Text::fontStyle(FontStyle value) {
    if (_fontStyle == value) return;
    _fontStyle = value;
    SetVerticesDirty();
}

void Text::font(const Ref<Font>& value) {
    if (_font == value) return;
    _font = value;
    SetVerticesDirty();
}

void Text::fontSize(int value) {
    // Zero and negative sizes are stored as 1.
    SetMeshSetting(_fontSize, std::max(1, value));
}
void Text::alignment(TextAnchor value) {
    SetMeshSetting(_alignment, value);
}
void Text::horizontalOverflow(HorizontalWrapMode value) {
    SetMeshSetting(_horizontalOverflow, value);
}
void Text::verticalOverflow(VerticalWrapMode value) {
    SetMeshSetting(_verticalOverflow, value);
}
void Text::lineSpacing(float value) {
    SetMeshSetting(_lineSpacing, value);
}

Texture* Text::mainTexture() const {
    Font* f = font();
    return f ? f->atlas() : nullptr;
}

int Text::PixelSize() const {
    float scale = 1.0f;
    if (Canvas* c = canvas()) {
        Canvas* root = c->rootCanvas();
        if (root->renderMode() == RenderMode::ScreenSpaceOverlay) scale = root->scaleFactor();
    }
    // Size 14 on an overlay scaled by 1.5 needs glyphs of 21 pixels. The lower limit matters at
    // tiny scales, where rounding would give 0.
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(_fontSize) * scale)), 1, 512);
}

// Catches what no setter reports: a font that came or went, an atlas cleared since the build, a
// new canvas scale. A label never built counts as changed, because _builtPixelSize starts at 0 and
// PixelSize() is at least 1.
void Text::CheckExternalChanges() {
    const Font* f = font();
    if (f != _builtFont || (f && f->atlasGeneration() != _builtGeneration) || PixelSize() != _builtPixelSize)
        SetVerticesDirty();
}

void Text::LayOut(Rect bounds, bool wrap, bool truncate, Detail::TextLayout& out) const {
    // The decoded characters are a cache that const size queries must also be able to fill.
    auto* self = const_cast<Text*>(this);
    if (!_decoded) {
        Utf8::DecodeReplacing(_text, self->_characters);
        self->_decoded = true;
    }
    Detail::TextSettings settings;
    settings.font = font();
    settings.fontSize = static_cast<float>(_fontSize);
    settings.pixelSize = PixelSize();
    settings.alignment = _alignment;
    settings.wrap = wrap;
    settings.truncate = truncate;
    settings.lineSpacing = _lineSpacing;
    settings.bounds = bounds;
    Detail::LayOutText(_characters, settings, out);
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    Font* f = font();
    // Recorded before the early return, so a label without a font does not look changed at every
    // check.
    _builtFont = f;
    _builtPixelSize = PixelSize();
    if (!f) return;
    const Rect bounds = rectTransform().rect();
    const bool wrap = _horizontalOverflow == HorizontalWrapMode::Wrap;
    const bool truncate = _verticalOverflow == VerticalWrapMode::Truncate;
    // Taken before the layout, which may add glyphs to the atlas. Quads placed before a clear
    // would point at glyphs that are no longer there.
    const int generation = f->atlasGeneration();
    LayOut(bounds, wrap, truncate, _layout);
    // A full atlas is cleared while glyphs are added; the second pass places them all anew.
    if (f->atlasGeneration() != generation) LayOut(bounds, wrap, truncate, _layout);
    // Read again so that a clear caused by this very layout is not taken for an outside change at
    // the next check.
    _builtGeneration = f->atlasGeneration();
    const Color32 c = VertexColor();
    for (const Detail::GlyphQuad& q : _layout.quads)
        vh.AddQuad(q.min, q.max, c, q.uvMin, q.uvMax);
}

float Text::preferredWidth() const {
    // A quarter of the largest float acts as no limit, yet leaves room for sums and doubling
    // without reaching infinity.
    const float huge = std::numeric_limits<float>::max() / 4;
    LayOut(Rect(0, 0, huge, huge), false, false, _measure);
    return _measure.width;
}

float Text::preferredHeight() const {
    const float huge = std::numeric_limits<float>::max() / 4;
    // Depends on the current width, so the width has to be settled before the height is asked for.
    // Truncation is off so that lines below the rectangle count too.
    LayOut(Rect(0, 0, rectTransform().rect().width, huge), _horizontalOverflow == HorizontalWrapMode::Wrap,
           false, _measure);
    return _measure.height;
}

} // namespace Engine
