#pragma once
// A sprite is a rectangle of a texture with a pivot and, for sliced images, a border (left,
// bottom, right, top, in pixels) that keeps its size while the middle stretches. Sprites are
// shared assets: loaders hand out ownership, images keep Ref<Sprite>; sprites cut from one
// texture share it.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

#include <memory>
#include <string>

namespace Engine {

class Texture2D;

class Sprite final : public Object {
    ENGINE_TYPE(Sprite, Object)
public:
    // The whole of a PNG file; throws AssetError "<path>: <reason>" when it cannot be read.
    static std::unique_ptr<Sprite> Load(const std::string& path, Vector4 border = Vector4(0));
    // A part of a texture; the sprite shares the texture.
    static std::unique_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector4 border = Vector4(0), float pixelsPerUnit = 100);

    Texture2D* texture() const { return _texture.get(); }
    // The sprite's pixels in its texture.
    Rect rect() const { return _rect; }
    Vector4 border() const { return _border; }
    // Pixels per hundred interface units (100: one pixel per unit).
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // The texture coordinates of the rectangle's lower-left and upper-right corners.
    Vector2 uvMin() const;
    Vector2 uvMax() const;

    Sprite() = default;

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vector4 _border{0};
    float _pixelsPerUnit = 100;
};

// Sprites drawn by the game itself rather than loaded: white, so an image's colour tints them.
namespace Sprites {
// The built-in rounded rectangle (64 x 64 pixels, corner radius 16, sliced at the corners), so
// that a sliced image of any size gets the same round corners.
Sprite* RoundedRect();
// A rounded rectangle of the given size and corner radius in pixels, sliced at the corners.
std::unique_ptr<Sprite> RoundedRect(int width, int height, int radius);
// A filled circle, its edge smoothed over one pixel.
std::unique_ptr<Sprite> Circle(int diameter);
// A shape described by a content file (".shape"), named after the file:
//   {"shape": "roundedRect", "width": 64, "height": 64, "radius": 16}  or  {"shape": "circle", "diameter":
//   48}
// Throws AssetError "<path>: <reason>" when the file is missing or wrong.
std::unique_ptr<Sprite> LoadShape(const std::string& path);
} // namespace Sprites

} // namespace Engine
