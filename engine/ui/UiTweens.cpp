/*
 * Animates single values of interface elements. Each public function hands On a getter and a
 * setter for its element, and On builds the tween from them and ties it to the element as target.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Tweens {

namespace {
// A value tween on the element; the getter and setter reach it through one pointer, which the
// target rule keeps valid (the tween ends when the element goes).
template <class Element, class Get, class Set, class V>
Tween On(Element& element, Get get, Set set, const V& end, float duration) {
    // Shows the end value at once. The tween is still created below, so the caller gets a handle
    // in this case too.
    if (duration <= 0) set(element, end);
    Element* target = &element;
    return To([target, get] { return get(*target); }, [target, set](const V& v) { set(*target, v); }, end,
              duration)
        .SetTarget(Ref<Object>(target));
}
} // namespace

Tween Fade(CanvasGroup& group, float endAlpha, float duration) {
    return On(
        group, [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.alpha(a); },
        endAlpha, duration);
}

Tween Fade(Graphic& graphic, float endAlpha, float duration) {
    return On(
        graphic, [](Graphic& g) { return g.color().a; },
        [](Graphic& g, float a) {
            // Reads the colour afresh at each step and replaces only alpha, so red, green and blue
            // changed during the fade are kept.
            Color c = g.color();
            c.a = a;
            g.color(c);
        },
        endAlpha, duration);
}

Tween AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    return On(
        rect, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 p) { r.anchoredPosition(p); }, end, duration);
}

Tween FillAmount(Image& image, float end, float duration) {
    return On(
        image, [](Image& i) { return i.fillAmount(); }, [](Image& i, float f) { i.fillAmount(f); }, end,
        duration);
}

} // namespace Engine::Tweens
