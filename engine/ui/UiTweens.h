#pragma once
// Tweens of interface values, each with its element as target: destroying the element ends the
// tween quietly, and Tweens::Kill / Complete on the element reach it. Otherwise they follow
// Tweens.h (default ease, one loop, game time; configure through the handle).
// A tween of zero seconds (or less) shows its end value inside the call; like every tween, it
// completes (running its completion) in the next Update phase.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
} // namespace Engine

namespace Engine::Tweens {

// The group's alpha.
Tween Fade(CanvasGroup& group, float endAlpha, float duration);
// The alpha of the graphic's colour (an image, a label).
Tween Fade(Graphic& graphic, float endAlpha, float duration);
// The element's anchored position.
Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
// The image's fill amount.
Tween FillAmount(Image& image, float end, float duration);

} // namespace Engine::Tweens
