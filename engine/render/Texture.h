#pragma once
// Images the renderer samples: textures made from pixels or PNG files, and render textures that
// cameras draw into. The GPU copies are made when first drawn; without a GL device the objects
// keep their settings and pixels only.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture : public Object {
    ENGINE_TYPE(Texture, Object)
public:
    int width() const { return _width; }
    int height() const { return _height; }
    FilterMode filterMode() const { return _filter; }
    void filterMode(FilterMode value) { _filter = value; }
    TextureWrapMode wrapMode() const { return _wrap; }
    void wrapMode(TextureWrapMode value) { _wrap = value; }

protected:
    Texture() = default;
    int _width = 0;
    int _height = 0;
    FilterMode _filter = FilterMode::Bilinear;
    TextureWrapMode _wrap = TextureWrapMode::Repeat;
};

// RGBA pixels, 8 bits per channel, rows from the bottom up.
class Texture2D final : public Texture {
    ENGINE_TYPE(Texture2D, Texture)
public:
    Texture2D() = default;
    Texture2D(int width, int height); // transparent black; sizes below 1 become 1

    Color GetPixel(int x, int y) const;              // clamped to the edges
    void SetPixel(int x, int y, const Color& color); // outside the texture does nothing
    // Reads a PNG (or any format stb_image knows); false with `error` set when it cannot.
    bool LoadImage(const std::string& path, std::string& error);
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    std::uint64_t version() const { return _version; }

private:
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _version = 1;
};

// A target a camera draws into, then shown with Graphics::Blit. Depth is 0, 16 or 24 bits;
// antiAliasing the sample count (1, 2, 4 or 8).
class RenderTexture final : public Texture {
    ENGINE_TYPE(RenderTexture, Texture)
public:
    RenderTexture() = default;
    // Sizes below 1 become 1, so a tiny window at a quarter size still gets a texture.
    RenderTexture(int width, int height, int depth);
    ~RenderTexture() override;

    int depth() const { return _depth; }
    int antiAliasing() const { return _antiAliasing; }
    void antiAliasing(int samples); // rounded to 1, 2, 4 or 8; takes effect on the next Create
    // Makes the GPU side now (where a GL device runs); true when it exists afterwards.
    bool Create();
    // Frees the GPU side; drawing into the texture makes it again.
    void Release();
    bool IsCreated() const { return _created; }

private:
    int _depth = 24;
    int _antiAliasing = 1;
    bool _created = false;
};

} // namespace Engine
