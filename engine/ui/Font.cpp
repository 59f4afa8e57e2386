/*
 * Turns characters into glyph metrics and atlas texture coordinates, working straight from a
 * memory-mapped font file. Load maps and parses the file and creates the first atlas, which
 * GetGlyph needs before it can place anything. GetGlyph resolves a character to a glyph index and
 * looks for that index and size in the cache; on a miss Rasterise draws the bitmap at the pen and
 * moves the pen on. Rasterise may first grow or clear the atlas, which changes texture coordinates
 * handed out earlier and raises the generation.
 */
#include "engine/ui/Font.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <stb_truetype.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace Engine {

ENGINE_REGISTER(Font);

struct Font::Impl {
    // stb_truetype keeps a pointer to the font's bytes in here, not a copy, so the mapping has to
    // last as long as this is used.
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    // The font file, mapped rather than read: glyphs need only its tables and their own outlines,
    // so most of its pages are never loaded.
    void* file = MAP_FAILED;
    std::size_t size = 0;

    ~Impl() {
        // mmap reports failure with MAP_FAILED, not null, so that value marks "nothing to unmap".
        if (file != MAP_FAILED) munmap(file, size);
    }
    const unsigned char* bytes() const { return static_cast<const unsigned char*>(file); }
};

Font::Font() : _impl(std::make_unique<Impl>()) {}

// Defaulted here because unique_ptr can delete Impl only where its definition is complete.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw AssetError(path + ": font file not found");
    auto font = std::make_unique<Font>();
    Impl& impl = *font->_impl;
    struct stat status {};
    // Anything that is not a regular file, or is shorter than 12 bytes, stays unmapped and is
    // rejected below as not a TrueType font.
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= 12) {
        impl.size = static_cast<std::size_t>(status.st_size);
        impl.file = mmap(nullptr, impl.size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    // A mapping outlives its descriptor, so closing here, before the checks that throw, leaks
    // nothing on either path.
    close(fd);
    const int offset = impl.file == MAP_FAILED ? -1 : stbtt_GetFontOffsetForIndex(impl.bytes(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl.info, impl.bytes(), offset))
        throw AssetError(path + ": not a TrueType font");
    stbtt_GetFontVMetrics(&font->_impl->info, &font->_impl->ascent, &font->_impl->descent,
                          &font->_impl->lineGap);
    font->NewAtlas(MinAtlasHeight);
    font->Name(std::filesystem::path(path).stem().string());
    return font;
}

Font* Font::Default() {
    // The static runs Load once, and a failure is kept as null, so a missing font is neither
    // retried nor logged again.
    static const std::unique_ptr<Font> font = [] {
        try {
            return Load(DefaultPath);
        } catch (const AssetError& e) {
            Debug::LogError(std::string("Font: ") + e.what());
            return std::unique_ptr<Font>();
        }
    }();
    return font.get();
}

Font* Font::DefaultBold() {
    static const std::unique_ptr<Font> font = Load(DefaultBoldPath);
    return font.get();
}

float Font::Ascent(int pixelSize) const {
    // The scale makes ascent minus descent equal the pixel size. With ascent 1900 and descent -500
    // in font units, size 24 gives a scale of 0.01, so 19 pixels above the baseline and -5 below.
    return _impl->ascent * stbtt_ScaleForPixelHeight(&_impl->info, static_cast<float>(pixelSize));
}

float Font::Descent(int pixelSize) const {
    return _impl->descent * stbtt_ScaleForPixelHeight(&_impl->info, static_cast<float>(pixelSize));
}

float Font::LineGap(int pixelSize) const {
    return _impl->lineGap * stbtt_ScaleForPixelHeight(&_impl->info, static_cast<float>(pixelSize));
}

bool Font::HasCharacter(char32_t c) const {
    return stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(c)) != 0;
}

int Font::GlyphIndexFor(char32_t c) const {
    // Index 0 is the font's own missing-glyph entry, so it counts as not found and is returned
    // only when both substitutes are lacking too.
    for (char32_t candidate : {c, U'\uFFFD', U'?'})
        if (int index = stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(candidate))) return index;
    return 0;
}

const Font::Glyph& Font::GetGlyph(char32_t c, int pixelSize) {
    const int index = GlyphIndexFor(c);
    // Index in the high 32 bits, size in the low 32. Keying by index rather than character lets
    // all characters the font lacks share one replacement glyph.
    const std::uint64_t key = static_cast<std::uint64_t>(index) << 32 | static_cast<std::uint32_t>(pixelSize);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    // Rasterise finishes before emplace inserts, so a glyph that forces ClearAtlas is not wiped
    // with the old ones. The reference returned survives rehashing but not a later clear.
    return _glyphs.emplace(key, Rasterise(index, pixelSize)).first->second;
}

float Font::Kerning(const Glyph& left, const Glyph& right, int pixelSize) const {
    return stbtt_GetGlyphKernAdvance(&_impl->info, left.index, right.index) *
           stbtt_ScaleForPixelHeight(&_impl->info, static_cast<float>(pixelSize));
}

void Font::NewAtlas(int height) {
    _atlas = std::make_shared<Texture2D>(AtlasWidth, height);
    _atlas->wrapMode(TextureWrapMode::Clamp);
}

void Font::ClearAtlas() {
    _glyphs.clear();
    // A new texture replaces the old one, already at full height so that it need not grow again.
    NewAtlas(MaxAtlasHeight);
    _penX = _penY = 1;
    _rowHeight = 0;
    ++_generation;
}

// Twice as tall with the glyphs where they were: the pixels' rows keep their place from the
// bottom, so only the vertical texture coordinates halve.
void Font::GrowAtlas() {
    // Holds the old texture while NewAtlas replaces the member, as its pixels are still to be
    // copied.
    const std::shared_ptr<Texture2D> old = _atlas;
    NewAtlas(old->height() * 2);
    for (int y = 0; y < old->height(); ++y)
        for (int x = 0; x < AtlasWidth; ++x)
            _atlas->SetPixel(x, y, old->GetPixel(x, y));
    // A glyph whose lower edge is at row 64 of 128 has v 0.5, and 0.25 once the atlas is 256 tall.
    // The pen stays where it was.
    for (auto& [key, glyph] : _glyphs) {
        glyph.uvMin.y *= 0.5f;
        glyph.uvMax.y *= 0.5f;
    }
    ++_generation;
}

Font::Glyph Font::Rasterise(int glyphIndex, int pixelSize) {
    const float scale = stbtt_ScaleForPixelHeight(&_impl->info, static_cast<float>(pixelSize));
    int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphHMetrics(&_impl->info, glyphIndex, &advance, &bearing);
    stbtt_GetGlyphBitmapBox(&_impl->info, glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
    Glyph glyph;
    glyph.index = glyphIndex;
    glyph.advance = advance * scale;
    const int w = x1 - x0, h = y1 - y0;
    // A glyph with no ink, such as a space, takes no atlas room but keeps its advance and index.
    if (w <= 0 || h <= 0) return glyph;
    // Too big even for an empty atlas of full height: it advances the pen but draws nothing. This
    // check also guarantees that the glyph fits after ClearAtlas.
    if (w + 2 > AtlasWidth || h + 2 > MaxAtlasHeight) return glyph;

    // Shelf packing with a pixel of space around each glyph, so bilinear sampling never bleeds.
    if (_penX + w + 1 > AtlasWidth) {
        _penX = 1;
        _penY += _rowHeight + 1;
        _rowHeight = 0;
    }
    // Loops because a tall glyph can need more than one doubling, from 128 through 256 and 512 to
    // 1024.
    while (_penY + h + 1 > _atlas->height() && _atlas->height() < MaxAtlasHeight)
        GrowAtlas();
    if (_penY + h + 1 > _atlas->height()) ClearAtlas();
    std::vector<unsigned char> bitmap(static_cast<std::size_t>(w * h));
    stbtt_MakeGlyphBitmap(&_impl->info, bitmap.data(), w, h, w, scale, scale, glyphIndex);
    // The bitmap's rows run downwards, the atlas's upwards from the bottom.
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            _atlas->SetPixel(_penX + col, _penY + (h - 1 - row),
                             Color{1, 1, 1, bitmap[row * w + col] / 255.0f});
    // stb_truetype measures y downwards: a box from y0 = -10 to y1 = 3 reaches 3 pixels below the
    // baseline, so the offset is -3 and the height 13.
    glyph.offset = Vector2(static_cast<float>(x0), static_cast<float>(-y1));
    glyph.size = Vector2(static_cast<float>(w), static_cast<float>(h));
    // Read after any growth or clearing, so the new glyph's coordinates already suit the current
    // height.
    const Vector2 size(static_cast<float>(AtlasWidth), static_cast<float>(_atlas->height()));
    glyph.uvMin = Vector2(static_cast<float>(_penX), static_cast<float>(_penY)) / size;
    glyph.uvMax = Vector2(static_cast<float>(_penX + w), static_cast<float>(_penY + h)) / size;
    _penX += w + 1;
    _rowHeight = std::max(_rowHeight, h);
    ++_rasterised;
    return glyph;
}

} // namespace Engine
