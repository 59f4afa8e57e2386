/*
 * Keeps the pixels of plain textures in main memory and passes requests for render targets to the
 * running renderer's device. Successful pixel writes and image loads raise a version number, by
 * which an older copy can be told from the current pixels. Render textures hold no pixels here,
 * just their settings and a flag for whether the target exists.
 */
#include "engine/render/Texture.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/detail/Device.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO_WARNINGS
#include <stb_image.h>

namespace Engine {
namespace {
std::uint8_t ToByte(float v) {
    // Clamped first, since a value beyond 255 would not fit the byte. 0.5 gives 127.5, which
    // rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

Texture2D::Texture2D(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    // Widened before multiplying, so that large sizes do not overflow an int.
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0);
}

Color Texture2D::GetPixel(int x, int y) const {
    // A default-made texture has no pixels and a width of 0, which would make the upper clamp
    // bound -1.
    if (_pixels.empty()) return Color::Clear();
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    // Four bytes a pixel, row after row: in a texture 4 wide, x 1 and y 2 start at byte (2 * 4 +
    // 1) * 4 = 36.
    const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
    ++_version;
}

bool Texture2D::LoadImage(const std::string& path, std::string& error) {
    int w = 0, h = 0, channels = 0;
    stbi_set_flip_vertically_on_load(1); // our rows run from the bottom up
    // The last argument asks for four channels whatever the file holds, which the size of the copy
    // below relies on.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    // A failed load returns before any member changes, so the old image stays.
    if (!data) {
        error = path + ": cannot be read as an image (" + stbi_failure_reason() + ")";
        return false;
    }
    _width = w;
    _height = h;
    _pixels.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    ++_version;
    return true;
}

RenderTexture::RenderTexture(int width, int height, int depth) : _depth(depth) {
    _width = std::max(1, width);
    _height = std::max(1, height);
}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::antiAliasing(int samples) {
    // Rounds down, so 6 gives 4; here off is 1, not 0.
    _antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 1;
}

bool RenderTexture::Create() {
    RenderSystem* rs = RenderSystem::Current();
    _created = rs != nullptr; // before the device runs, which asks whether it exists
    // Replaces the provisional flag with the device's answer; with no renderer the result is
    // false.
    _created = rs && rs->device()->CreateTarget(*this);
    return _created;
}

void RenderTexture::Release() {
    // Asks the device without looking at the flag, as drawing can make a target without Create.
    if (RenderSystem* rs = RenderSystem::Current()) rs->device()->ReleaseTarget(*this);
    _created = false;
}

ENGINE_REGISTER(Texture);
ENGINE_REGISTER(Texture2D);
ENGINE_REGISTER(RenderTexture);

} // namespace Engine
