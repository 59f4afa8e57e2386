#pragma once
// A label: a string drawn in a font, size, colour and alignment inside its rectangle. Lines
// wrap between words unless the horizontal overflow is Overflow; lines that do not fit are
// dropped unless the vertical overflow is Overflow. Without a font of its own (or when its font
// failed to load) a label uses DejaVu Sans, or DejaVu Sans Bold when its style is Bold (a font of
// its own is drawn as it is, whatever the style). The text is laid out again only when it, its look,
// its rectangle's size or the canvas scale changes.
//
// As a layout element it asks for its text's size: the widest line unwrapped, and the height
// of all lines wrapped at its current width.
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/detail/TextLayout.h"

#include <string>

namespace Engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold };

class Text final : public Graphic, public ILayoutElement {
    ENGINE_TYPE(Text, Graphic)
public:
    static void Describe(TypeBuilder<Text>& type);

    const std::string& text() const { return _text; }
    void text(std::string value);
    // The font drawn with: its own, else the default one (null when even that is missing).
    Font* font() const;
    void font(const Ref<Font>& value);
    FontStyle fontStyle() const { return _fontStyle; }
    void fontStyle(FontStyle value);
    int fontSize() const { return _fontSize; }
    void fontSize(int value);
    TextAnchor alignment() const { return _alignment; }
    void alignment(TextAnchor value);
    HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
    void horizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode verticalOverflow() const { return _verticalOverflow; }
    void verticalOverflow(VerticalWrapMode value);
    float lineSpacing() const { return _lineSpacing; }
    void lineSpacing(float value);

    Texture* mainTexture() const override;

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    void CheckExternalChanges() override;

private:
    // Glyph pixels per interface unit: the root canvas's scale for an overlay, else 1.
    int PixelSize() const;
    // Lays out the text as it is now into `out`.
    void LayOut(Rect bounds, bool wrap, bool truncate, Detail::TextLayout& out) const;

    std::string _text;
    Ref<Font> _font;
    FontStyle _fontStyle = FontStyle::Normal;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    float _lineSpacing = 1.0f;

    std::u32string _characters;
    bool _decoded = false;
    int _builtPixelSize = 0;
    int _builtGeneration = 0;
    const Font* _builtFont = nullptr;
    Detail::TextLayout _layout;
    mutable Detail::TextLayout _measure;
};

} // namespace Engine
