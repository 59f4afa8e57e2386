#pragma once
// An image draws a sprite (or, without one, a plain rectangle) tinted by its colour:
//   Simple  - the sprite stretched over the rectangle (or fitted inside it with preserveAspect);
//   Sliced  - the sprite's border kept at its size, the middle stretched (round-cornered panels);
//   Filled  - only part of the sprite, `fillAmount` of it, cut straight (horizontal, vertical)
//             or as a sweep around a centre (radial), from `fillOrigin` (health bars, timers).
// As a layout element it asks for its sprite's size.
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {

class Image final : public Graphic, public ILayoutElement {
    ENGINE_TYPE(Image, Graphic)
public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 3 };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values by method. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial90: 0 bottom left, 1 top left, 2 top right, 3 bottom right. Radial180: 0 bottom,
    // 1 left, 2 top, 3 right. Radial360: 0 bottom, 1 right, 2 top, 3 left.

    static void Describe(TypeBuilder<Image>& type);

    Ref<Sprite> sprite() const { return _sprite; }
    void sprite(const Ref<Sprite>& value);
    Type type() const { return _type; }
    void type(Type value);
    bool preserveAspect() const { return _preserveAspect; }
    void preserveAspect(bool value);
    bool fillCenter() const { return _fillCenter; }
    void fillCenter(bool value);
    FillMethod fillMethod() const { return _fillMethod; }
    void fillMethod(FillMethod value);
    float fillAmount() const { return _fillAmount; }
    void fillAmount(float value); // clamped to [0, 1]
    bool fillClockwise() const { return _fillClockwise; }
    void fillClockwise(bool value);
    int fillOrigin() const { return _fillOrigin; }
    void fillOrigin(int value);
    // Scales a sliced border down (2: half the border).
    float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void pixelsPerUnitMultiplier(float value);

    Texture* mainTexture() const override;

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    // The rectangle drawn in: the whole rect, or the sprite's shape fitted inside it.
    Rect DrawRect() const;
    void PopulateSliced(VertexHelper& vh, Color32 color) const;
    void PopulateFilled(VertexHelper& vh, Color32 color) const;
    void PopulateRadial(VertexHelper& vh, Color32 color, const Rect& r) const;

    Ref<Sprite> _sprite;
    Type _type = Type::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    float _pixelsPerUnitMultiplier = 1.0f;
};

} // namespace Engine
