/*
 * Makes sprites in three ways: from an image file, from a texture that already exists, or by
 * drawing a shape into a new texture. All three end in Sprite::Create, which fills the sprite's
 * fields. Shapes pass through Draw, which turns a signed distance function into smooth alpha, so
 * RoundedRect and Circle supply only the distance and the border. LoadShape reads a small JSON
 * description, checks its numbers and hands them to one of those two.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/AssetError.h"
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace Engine {

ENGINE_REGISTER(Sprite);

std::unique_ptr<Sprite> Sprite::Load(const std::string& path, Vector4 border) {
    std::error_code ec;
    // With the error_code argument a file system failure gives false instead of throwing, so a
    // missing file and a folder both end in the same AssetError.
    if (!std::filesystem::is_regular_file(path, ec)) throw AssetError(path + ": sprite file not found");
    auto texture = std::make_shared<Texture2D>();
    std::string error;
    if (!texture->LoadImage(path, error)) throw AssetError(path + ": " + error);
    // Clamping keeps filtering at the sprite's rim from blending in pixels of the opposite side,
    // as a repeating texture would.
    texture->wrapMode(TextureWrapMode::Clamp);
    const Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    auto sprite = Create(std::move(texture), whole, border);
    sprite->Name(std::filesystem::path(path).stem().string());
    return sprite;
}

std::unique_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector4 border,
                                       float pixelsPerUnit) {
    auto sprite = std::make_unique<Sprite>();
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_border = border;
    // Zero, a negative number or NaN falls back to 100, so pixelsPerUnit() stays positive for code
    // that divides by it.
    sprite->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return sprite;
}

// Pixels divided by the texture's size: in a 64 x 32 texture, a rectangle from (16, 0) to (32, 16)
// runs from (0.25, 0) to (0.5, 0.5). Without a texture the two corners are (0, 0) and (1, 1).
Vector2 Sprite::uvMin() const {
    return _texture ? _rect.min() / Vector2(_texture->width(), _texture->height()) : Vector2(0);
}

Vector2 Sprite::uvMax() const {
    return _texture ? _rect.max() / Vector2(_texture->width(), _texture->height()) : Vector2(1);
}

namespace Sprites {

namespace {
// White with the coverage of the shape in alpha; `distance` is the signed distance in pixels
// from a pixel centre to the shape's edge (negative inside).
template <class Distance>
std::unique_ptr<Sprite> Draw(int width, int height, Vector4 border, Distance distance) {
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->wrapMode(TextureWrapMode::Clamp);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Sampled at the pixel's centre, hence the 0.5 added to x and y. A distance of 0 gives
            // half coverage, -0.5 or less gives 1, and 0.5 or more gives 0, which makes the edge
            // one pixel wide.
            const float coverage = std::clamp(0.5f - distance(Vector2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
            texture->SetPixel(x, y, Color{1, 1, 1, coverage});
        }
    return Sprite::Create(texture, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), border);
}
} // namespace

std::unique_ptr<Sprite> RoundedRect(int width, int height, int radius) {
    // The radius is at most half the shorter side, so opposite corners cannot overlap: 40 in a 64
    // x 64 image becomes 32.
    const float r = static_cast<float>(std::clamp(radius, 0, std::min(width, height) / 2));
    const Vector2 half(width * 0.5f, height * 0.5f);
    // abs folds the four corners into one, and q is measured from the centre of that corner's arc.
    // For 64 x 64 with radius 16, the pixel centre (0.5, 32) gives q = (15.5, -16) and a distance
    // of -0.5, so it is fully covered. The border equals the radius on all sides, which keeps the
    // arcs inside the parts that do not stretch.
    auto sprite = Draw(width, height, Vector4(r), [&](Vector2 p) {
        const Vector2 q = glm::abs(p - half) - (half - Vector2(r));
        return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
    });
    sprite->Name("RoundedRect");
    return sprite;
}

Sprite* RoundedRect() {
    // Drawn at the first call and kept until the program ends; callers borrow the pointer and must
    // not delete it.
    static const std::unique_ptr<Sprite> builtIn = RoundedRect(64, 64, 16);
    return builtIn.get();
}

std::unique_ptr<Sprite> Circle(int diameter) {
    const float radius = diameter * 0.5f;
    auto sprite = Draw(diameter, diameter, Vector4(0),
                       [&](Vector2 p) { return glm::length(p - Vector2(radius)) - radius; });
    sprite->Name("Circle");
    return sprite;
}

std::unique_ptr<Sprite> LoadShape(const std::string& path) {
    // Always throws; the return type only lets the checks below be written as "return
    // refuse(...)".
    const auto refuse = [&](const std::string& reason) -> std::unique_ptr<Sprite> {
        throw AssetError(path + ": " + reason);
    };
    std::ifstream file(path);
    if (!file) return refuse("shape file not found");
    // The last argument turns parse exceptions off, so malformed JSON comes back as a discarded
    // value and is reported as an AssetError with the path.
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return refuse("expected a JSON object");
    // Leaves `out` untouched on failure. A number written as 64.0 is not an integer to the parser
    // and is refused.
    const auto size = [&](const char* key, int& out) {
        const auto it = json.find(key);
        if (it == json.end() || !it->is_number_integer() || it->get<int>() < 1 || it->get<int>() > 4096)
            return false;
        out = it->get<int>();
        return true;
    };
    const std::string kind = json.value("shape", "");
    std::unique_ptr<Sprite> sprite;
    if (kind == "roundedRect") {
        int width = 0, height = 0, radius = 0;
        if (!size("width", width) || !size("height", height) || !size("radius", radius))
            return refuse("a roundedRect needs whole \"width\", \"height\" and \"radius\" from 1 to 4096");
        sprite = RoundedRect(width, height, radius);
    } else if (kind == "circle") {
        int diameter = 0;
        if (!size("diameter", diameter)) return refuse("a circle needs a whole \"diameter\" from 1 to 4096");
        sprite = Circle(diameter);
    } else {
        return refuse("\"shape\" must be \"roundedRect\" or \"circle\"");
    }
    // Replaces the general name set by the shape function: "ui/panel.shape" becomes "panel".
    sprite->Name(std::filesystem::path(path).stem().string());
    return sprite;
}

} // namespace Sprites

} // namespace Engine
