/*
 * Packs small textures into one GL texture and hands out their regions. Find does the work on
 * demand: it creates the atlas, places a new or resized texture, uploads changed pixels and
 * returns the region. Failure to find room only sets a flag, which Sweep acts on between frames,
 * since growing or emptying the atlas makes regions handed out earlier invalid.
 */
#include "engine/render/detail/TextureAtlas.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Engine::Detail {

namespace {
constexpr int Gap = 1;       // between neighbours, against rounding at their edges
constexpr int WhiteSize = 4; // the block that stands for no texture
} // namespace

TextureAtlas::~TextureAtlas() {
    glDeleteTextures(1, &_id);
}

void TextureAtlas::Create() {
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size, _size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sets the white block's place, which the upload below needs.
    Reset();
    std::array<std::uint8_t, WhiteSize * WhiteSize * 4> white;
    white.fill(255);
    glTexSubImage2D(GL_TEXTURE_2D, 0, _white.x, _white.y, WhiteSize, WhiteSize, GL_RGBA, GL_UNSIGNED_BYTE,
                    white.data());
}

// Measured against MaxSize, not the current size: a texture 900 wide passes in a 512 atlas, fails
// in Place, and so makes Sweep grow it.
bool TextureAtlas::Fits(const Texture2D& t) const {
    return t.wrapMode() == TextureWrapMode::Clamp && t.filterMode() == FilterMode::Bilinear &&
           t.width() > 0 && t.height() > 0 && t.width() <= MaxSize / 2 && t.height() <= MaxSize / 2 &&
           !t.pixels().empty();
}

bool TextureAtlas::Find(Texture* texture, Region& region) {
    if (!_id) Create();
    if (!texture) {
        region = RegionOf(_white);
        return true;
    }
    auto* t2d = dynamic_cast<Texture2D*>(texture);
    if (!t2d || !Fits(*t2d)) return false;
    // Creates an empty entry for a new texture, which is why a failed placement has to erase it.
    Entry& entry = _entries[t2d->GetInstanceID()];
    if (entry.owner && entry.version == t2d->version() && entry.width == t2d->width() &&
        entry.height == t2d->height()) {
        region = RegionOf(entry);
        return true;
    }
    // With an unchanged size the new pixels overwrite the old rectangle. A new size takes a new
    // place, and the old one stays occupied until the next Reset.
    if (!entry.owner || entry.width != t2d->width() || entry.height != t2d->height()) {
        if (!Place(t2d->width(), t2d->height(), entry.x, entry.y)) {
            _entries.erase(t2d->GetInstanceID());
            _full = true;
            return false;
        }
        entry.width = t2d->width();
        entry.height = t2d->height();
    }
    entry.owner = Ref<Texture2D>(t2d);
    entry.version = t2d->version();
    Upload(*t2d, entry);
    region = RegionOf(entry);
    return true;
}

// Rows from the bottom up, each as tall as its tallest texture.
bool TextureAtlas::Place(int width, int height, int& x, int& y) {
    if (width > _size) return false;
    // In a 512 atlas with the row filled to x = 106 and 20 high, a texture 450 wide starts a new
    // row at 20 + 1 above the current one.
    if (_shelfX + width > _size) {
        _shelfY += _shelfHeight + Gap;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + height > _size) return false;
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + Gap;
    _shelfHeight = std::max(_shelfHeight, height);
    return true;
}

void TextureAtlas::Upload(const Texture2D& texture, const Entry& entry) {
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, entry.x, entry.y, entry.width, entry.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.pixels().data());
    // Back to GL's default, as this setting holds for the whole context.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// In a 512 atlas, x = 5 and width 64 give a minimum of 5/512 and a clamp from 5.5/512 to 68.5/512.
TextureAtlas::Region TextureAtlas::RegionOf(const Entry& e) const {
    const float texel = 1.0f / static_cast<float>(_size);
    Region r;
    r.min = Vector2(static_cast<float>(e.x), static_cast<float>(e.y)) * texel;
    r.size = Vector2(static_cast<float>(e.width), static_cast<float>(e.height)) * texel;
    // Texel centres at the edges: a bilinear sample there reads the texture's own texels only.
    r.clamp = Vector4(r.min + Vector2(0.5f * texel), r.min + r.size - Vector2(0.5f * texel));
    return r;
}

void TextureAtlas::Sweep() {
    if (_full && _size < MaxSize) {
        _size *= 2;
        glDeleteTextures(1, &_id);
        _id = 0; // made anew, empty, on the next use
    }
    _full = false;
    // Reset clears the map being walked, so the loop must end with it.
    for (const auto& [id, entry] : _entries)
        if (!entry.owner) return Reset();
}

// Empty but for the white block, which is always placed first, in the bottom-left corner.
void TextureAtlas::Reset() {
    // The GPU texels are left alone, so the white block must land on the same spot again: only
    // Create uploads it.
    _entries.clear();
    _shelfX = _shelfY = _shelfHeight = 0;
    _white = {};
    Place(WhiteSize, WhiteSize, _white.x, _white.y);
    _white.width = _white.height = WhiteSize;
}

} // namespace Engine::Detail
