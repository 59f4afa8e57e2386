#pragma once
// The interface's small textures (glyph atlases, shapes, sprites) packed side by side into one
// GPU texture, so that batches with different textures can still be drawn together. Only
// textures that sample the same way as the atlas go in: clamped at their edges, filtered
// bilinearly, at most half the largest atlas on a side. A texture is copied in on first use and
// again whenever it changes; a white block stands for "no texture". The atlas starts small and
// doubles, up to its largest size, at the start of the frame after one that found no room: most
// screens need a fraction of the largest atlas, and its memory counts twice on a software driver.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Fwd.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <map>

namespace Engine::Detail {

class TextureAtlas {
public:
    static constexpr int MinSize = 512;
    static constexpr int MaxSize = 2048;
    // Where a texture lies, in the atlas's texture coordinates; `clamp` (min xy, max zw) keeps
    // bilinear samples inside it, as clamping at the texture's own edges would.
    struct Region {
        Vector2 min{0};
        Vector2 size{0};
        Vector4 clamp{0};
    };

    TextureAtlas() = default;
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // The region of `texture` (null: the white block); false when it does not go in (see above)
    // or there is no room left.
    bool Find(Texture* texture, Region& region);
    GLuint Id() const { return _id; }
    int Size() const { return _size; }
    // Once a frame, before anything is drawn: grows the atlas when the last frame found no room,
    // and when a texture in the atlas is gone, every texture is placed anew on its next use, so
    // that the room it took is used again.
    void Sweep();

private:
    struct Entry {
        Ref<Texture2D> owner;
        std::uint64_t version = 0;
        int x = 0, y = 0, width = 0, height = 0;
    };
    bool Fits(const Texture2D& texture) const;
    bool Place(int width, int height, int& x, int& y);
    void Upload(const Texture2D& texture, const Entry& entry);
    Region RegionOf(const Entry& entry) const;
    void Create();
    void Reset();

    GLuint _id = 0;
    int _size = MinSize;
    bool _full = false; // a texture that fits the largest atlas found no room in this one
    std::map<int, Entry> _entries;
    Entry _white;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0; // the row being filled, from the bottom up
};

} // namespace Engine::Detail
