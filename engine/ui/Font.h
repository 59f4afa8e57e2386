#pragma once
// A TrueType font with one glyph atlas: glyphs are rasterised (through stb_truetype) the first
// time a size of them is drawn and kept in the atlas, so a label that does not change costs no
// rasterising after its first draw. The atlas is as wide as it will ever be and starts an eighth
// of its full height: when its rows run out it doubles in height, keeping its glyphs, and at its
// full height it is cleared instead. Small at first, because the interface atlas takes a copy of
// it: a first screen's two fonts and its sprites then share the interface atlas's smallest size. Either way
// its generation moves on, and labels built from the old atlas rebuild themselves.
//
// A character the font lacks is drawn as the replacement glyph (U+FFFD, else '?').
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

class Texture2D;

class Font final : public Object {
    ENGINE_TYPE(Font, Object)
public:
    // Pixel metrics of one glyph at one size; y up from the baseline.
    struct Glyph {
        Vector2 offset{0}; // bitmap's lower-left corner from the pen on the baseline
        Vector2 size{0};   // bitmap size (zero for spaces)
        float advance = 0;
        Vector2 uvMin{0}, uvMax{0};
        int index = 0; // glyph number in the font, for kerning
    };

    static constexpr int AtlasWidth = 512;
    static constexpr int MinAtlasHeight = 128;
    static constexpr int MaxAtlasHeight = 1024;
    static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* DefaultBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Reads a TTF file; throws AssetError "<path>: <reason>" when it cannot.
    static std::unique_ptr<Font> Load(const std::string& path);
    // DejaVu Sans from the system's fonts; null after one error when it is missing.
    static Font* Default();
    // DejaVu Sans Bold, likewise.
    static Font* DefaultBold();

    Font();
    ~Font() override;

    // Vertical metrics at a pixel size: ascent above the baseline, descent below it (negative).
    float Ascent(int pixelSize) const;
    float Descent(int pixelSize) const;
    float LineGap(int pixelSize) const;
    bool HasCharacter(char32_t c) const;
    // The glyph of a character at a pixel size, rasterised on first use.
    const Glyph& GetGlyph(char32_t c, int pixelSize);
    // Extra advance between two glyphs (negative pulls them together), pixels.
    float Kerning(const Glyph& left, const Glyph& right, int pixelSize) const;

    Texture2D* atlas() const { return _atlas.get(); }
    int atlasGeneration() const { return _generation; }
    // Glyphs rasterised so far (for the benchmark and tests).
    int rasterisedGlyphs() const { return _rasterised; }

private:
    struct Impl;
    int GlyphIndexFor(char32_t c) const;
    Glyph Rasterise(int glyphIndex, int pixelSize);
    void ClearAtlas();
    void GrowAtlas();
    void NewAtlas(int height);

    std::unique_ptr<Impl> _impl;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::shared_ptr<Texture2D> _atlas;
    int _penX = 1, _penY = 1, _rowHeight = 0;
    int _generation = 1;
    int _rasterised = 0;
};

} // namespace Engine
