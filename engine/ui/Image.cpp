/*
 * Builds the mesh of a sprite, or of a plain rectangle, in one of several layouts. Setters ask for
 * a rebuild when a value changes, and OnPopulateMesh then picks the path: nine-patch quads for
 * sliced images, a cut quad or a triangle fan for filled ones, and a single quad otherwise.
 * DrawRect supplies the area for all but the sliced path, which stretches over the whole
 * rectangle. Each path trims or maps texture coordinates along with positions.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

ENGINE_REGISTER(Image);

void Image::Describe(TypeBuilder<Image>& type) {
    type.Field("sprite", &Image::_sprite)
        .Field("type", &Image::_type)
        .Field("preserveAspect", &Image::_preserveAspect)
        .Field("fillCenter", &Image::_fillCenter)
        .Field("fillMethod", &Image::_fillMethod)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("fillClockwise", &Image::_fillClockwise)
        .Field("fillOrigin", &Image::_fillOrigin)
        .Field("pixelsPerUnitMultiplier", &Image::_pixelsPerUnitMultiplier);
}

namespace {
constexpr float Pi = 3.14159265358979f;
} // namespace

void Image::sprite(const Ref<Sprite>& value) {
    if (_sprite == value) return;
    _sprite = value;
    SetVerticesDirty();
}
void Image::type(Type value) {
    SetMeshSetting(_type, value);
}
void Image::preserveAspect(bool value) {
    SetMeshSetting(_preserveAspect, value);
}
void Image::fillCenter(bool value) {
    SetMeshSetting(_fillCenter, value);
}
void Image::fillMethod(FillMethod value) {
    SetMeshSetting(_fillMethod, value);
}
void Image::fillAmount(float value) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing and costs no
    // rebuild.
    SetMeshSetting(_fillAmount, std::clamp(value, 0.0f, 1.0f));
}
void Image::fillClockwise(bool value) {
    SetMeshSetting(_fillClockwise, value);
}
void Image::fillOrigin(int value) {
    SetMeshSetting(_fillOrigin, value);
}
void Image::pixelsPerUnitMultiplier(float value) {
    // The lower bound keeps the division in PopulateSliced away from zero.
    SetMeshSetting(_pixelsPerUnitMultiplier, std::max(0.01f, value));
}

Texture* Image::mainTexture() const {
    Sprite* s = _sprite.TryGet();
    return s ? s->texture() : nullptr;
}

float Image::preferredWidth() const {
    Sprite* s = _sprite.TryGet();
    // A sprite 64 pixels wide prefers 64 at 100 pixels per unit and 128 at 50.
    return s ? s->rect().width * 100.0f / s->pixelsPerUnit() : 0.0f;
}

float Image::preferredHeight() const {
    Sprite* s = _sprite.TryGet();
    return s ? s->rect().height * 100.0f / s->pixelsPerUnit() : 0.0f;
}

Rect Image::DrawRect() const {
    Rect r = rectTransform().rect();
    Sprite* s = _sprite.TryGet();
    // The height checks keep both aspect divisions below from dividing by zero.
    if (!_preserveAspect || !s || s->rect().height <= 0 || r.height <= 0) return r;
    const float spriteAspect = s->rect().width / s->rect().height;
    const Vector2 pivot = rectTransform().pivot();
    // The sprite is wider in shape than the rectangle, so the width stays and the height shrinks.
    // A 200 by 100 sprite in a 100 by 100 rectangle gets height 50, and a pivot of 0.5 moves it up
    // by 25.
    if (spriteAspect > r.width / r.height) {
        const float height = r.width / spriteAspect;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    } else {
        const float width = r.height * spriteAspect;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    const Color32 c = VertexColor();
    // Without a sprite there are no borders to read, so a sliced image falls through to the plain
    // quad.
    if (_type == Type::Sliced && _sprite) return PopulateSliced(vh, c);
    if (_type == Type::Filled) return PopulateFilled(vh, c);
    const Rect r = DrawRect();
    Sprite* s = _sprite.TryGet();
    vh.AddQuad(r.min(), r.max(), c, s ? s->uvMin() : Vector2(0), s ? s->uvMax() : Vector2(1));
}

void Image::PopulateSliced(VertexHelper& vh, Color32 color) const {
    const Sprite& s = *_sprite;
    const Rect r = rectTransform().rect();
    const Vector4 borderPixels = s.border();
    // Borders are x left, y bottom, z right, w top. A 10 pixel border at 100 pixels per unit and a
    // multiplier of 2 is drawn 5 wide.
    Vector4 border = borderPixels * (100.0f / s.pixelsPerUnit()) / _pixelsPerUnitMultiplier;
    // Borders wider than the rectangle shrink together, so the corners never overlap.
    if (border.x + border.z > r.width && border.x + border.z > 0) {
        // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, leaving the middle
        // column empty.
        const float k = r.width / (border.x + border.z);
        border.x *= k;
        border.z *= k;
    }
    if (border.y + border.w > r.height && border.y + border.w > 0) {
        const float k = r.height / (border.y + border.w);
        border.y *= k;
        border.w *= k;
    }
    const Vector2 uv0 = s.uvMin(), uv1 = s.uvMax();
    const Vector2 texel =
        s.texture() ? Vector2(1.0f / s.texture()->width(), 1.0f / s.texture()->height()) : Vector2(0);
    const std::array<float, 4> xs{r.xMin(), r.xMin() + border.x, r.xMax() - border.z, r.xMax()};
    const std::array<float, 4> ys{r.yMin(), r.yMin() + border.y, r.yMax() - border.w, r.yMax()};
    // Uses the sprite's unscaled borders, so a shrunken corner shows its whole picture smaller
    // instead of cropping it.
    const std::array<float, 4> us{uv0.x, uv0.x + borderPixels.x * texel.x, uv1.x - borderPixels.z * texel.x,
                                  uv1.x};
    const std::array<float, 4> vs{uv0.y, uv0.y + borderPixels.y * texel.y, uv1.y - borderPixels.w * texel.y,
                                  uv1.y};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (i == 1 && j == 1 && !_fillCenter) continue;
            // Drops cells without area, such as the column of a zero border or a middle squeezed
            // out by the shrinking above.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            vh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, color, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
        }
}

void Image::PopulateFilled(VertexHelper& vh, Color32 color) const {
    if (_fillAmount <= 0) return;
    Rect r = DrawRect();
    if (_fillMethod != FillMethod::Horizontal && _fillMethod != FillMethod::Vertical)
        return PopulateRadial(vh, color, r);
    Sprite* s = _sprite.TryGet();
    Vector2 uv0 = s ? s->uvMin() : Vector2(0), uv1 = s ? s->uvMax() : Vector2(1);
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    // The part to remove. At width 200 and amount 0.25 it is 150; the texture loses the same three
    // quarters, so the sprite is uncovered rather than squeezed.
    const float cut = (axis == 0 ? r.width : r.height) * (1 - _fillAmount);
    const float uvCut = (uv1[axis] - uv0[axis]) * (1 - _fillAmount);
    if (_fillOrigin == 1) { // from the right or the top: the far end stays
        (axis == 0 ? r.x : r.y) += cut;
        uv0[axis] += uvCut;
    } else {
        uv1[axis] -= uvCut;
    }
    (axis == 0 ? r.width : r.height) -= cut;
    vh.AddQuad(r.min(), r.max(), color, uv0, uv1);
}

void Image::PopulateRadial(VertexHelper& vh, Color32 color, const Rect& r) const {
    // Centre, start angle and full sweep of the method and origin (degrees, counter-clockwise).
    const int origin = std::clamp(_fillOrigin, 0, 3);
    // Each method sets the fan's centre, its starting angle and the angle a full image covers.
    // Angle 0 points right and 90 up.
    Vector2 centre = r.center();
    float start = 0, range = 360;
    if (_fillMethod == FillMethod::Radial360) {
        // Origins 0 to 3 start at the bottom, right, top and left.
        static constexpr float starts[] = {-90, 0, 90, 180};
        start = starts[origin];
    } else if (_fillMethod == FillMethod::Radial180) {
        // The direction from each edge's midpoint into the rectangle. The half turn starts 90
        // degrees before it: from the bottom edge, inward is 90 and the sweep covers 0 to 180.
        static constexpr float inward[] = {90, 0, -90, 180};
        const Vector2 edges[] = {{r.center().x, r.yMin()},
                                 {r.xMin(), r.center().y},
                                 {r.center().x, r.yMax()},
                                 {r.xMax(), r.center().y}};
        centre = edges[origin];
        range = 180;
        start = inward[origin] - 90;
    } else {
        // Likewise from each corner, with a quarter turn around the inward diagonal: the
        // lower-left corner covers 0 to 90.
        static constexpr float inward[] = {45, -45, -135, 135};
        const Vector2 corners[] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
        centre = corners[origin];
        range = 90;
        start = inward[origin] - 45;
    }
    const float direction = _fillClockwise ? -1.0f : 1.0f;
    // A clockwise sweep begins at the far end of the same range and runs back, so the lower-left
    // quarter goes from 90 down to 0.
    if (_fillClockwise) start += range;
    const float sweep = range * _fillAmount;

    // Where the ray from the centre at `degrees` leaves the rectangle.
    const auto edgePoint = [&](float degrees) {
        const Vector2 d(std::cos(degrees * Pi / 180), std::sin(degrees * Pi / 180));
        float t = 1e30f;
        // The nearest side ahead wins. The thresholds matter beyond division by zero: at 180
        // degrees the sine can round to just below zero, and from a centre on the bottom edge that
        // would give t = 0 and collapse the point onto the centre.
        if (d.x > 1e-6f) t = std::min(t, (r.xMax() - centre.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (r.xMin() - centre.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (r.yMax() - centre.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (r.yMin() - centre.y) / d.y);
        return centre + d * t;
    };
    // The sweep's breakpoints: its two ends and the corners it passes, in sweep order.
    std::array<float, 6> steps{};
    int count = 0;
    steps[count++] = 0;
    for (Vector2 corner : {r.min(), Vector2(r.xMin(), r.yMax()), r.max(), Vector2(r.xMax(), r.yMin())}) {
        const Vector2 d = corner - centre;
        // A quarter fill's centre is itself a corner and has no direction from there.
        if (glm::length(d) < 1e-4f) continue;
        const float angle = std::atan2(d.y, d.x) * 180 / Pi;
        // Degrees from the start in the direction of the sweep; adding 720 keeps fmod's argument
        // from going negative. In a square filled from the lower left counter-clockwise, the
        // opposite corner lies at 45: inside the 67.5 degree sweep of amount 0.75, outside the
        // 22.5 of 0.25.
        const float along = std::fmod((angle - start) * direction + 720.0f, 360.0f);
        // Corners at either end of the sweep are left out, as the ends already have points there.
        if (along > 1e-3f && along < sweep - 1e-3f) steps[count++] = along;
    }
    steps[count++] = sweep;
    for (int i = 1; i < count; ++i) // at most six: an insertion sort
        for (int j = i; j > 0 && steps[j - 1] > steps[j]; --j)
            std::swap(steps[j - 1], steps[j]);

    Sprite* s = _sprite.TryGet();
    const Vector2 uv0 = s ? s->uvMin() : Vector2(0), uv1 = s ? s->uvMax() : Vector2(1);
    const auto vertex = [&](Vector2 p) {
        // Texture coordinates follow the position within the rectangle, so the sprite stays still
        // while the fan uncovers it. The lower bound avoids dividing by a zero size.
        const Vector2 k = (p - r.min()) / glm::max(r.size(), Vector2(1e-6f));
        vh.AddVert(Vector3(p, 0), color, uv0 + (uv1 - uv0) * k);
    };
    // The helper may already hold vertices, so indices count from here.
    const int first = vh.currentVertCount();
    vertex(centre);
    for (int i = 0; i < count; ++i)
        vertex(edgePoint(start + direction * steps[i]));
    // The edge points sit at first + 1 to first + count, so three of them make two triangles
    // sharing the centre.
    for (int i = 1; i < count; ++i)
        vh.AddTriangle(first, first + i, first + i + 1);
}

} // namespace Engine
