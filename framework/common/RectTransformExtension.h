#pragma once
// Overlap checks of interface rectangles in world space. Two rectangles overlap when each one's
// right edge lies strictly right of the other's left edge and each one's top edge strictly above
// the other's bottom edge. A world rectangle spans from the element's bottom-left world corner to
// its top-right one, so a scaled canvas is taken into account.
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Selvane::Common::Extensions {

class RectTransformExtension {
public:
    // The world rectangles of source and target overlap.
    static bool CheckOverlap(const Engine::RectTransform& source, const Engine::RectTransform& target) {
        return Overlap(GetWorldRect(source, Engine::Vector2(1)), GetWorldRect(target, Engine::Vector2(1)));
    }
    // The 1 x 1 rectangle at source's world position (x, y) overlaps target's world rectangle.
    static bool CheckCenterOverlap(const Engine::RectTransform& source, const Engine::RectTransform& target) {
        const Engine::Vector3 at = source.position();
        return Overlap(Engine::Rect(at.x, at.y, 1, 1), GetWorldRect(target, Engine::Vector2(1)));
    }
    // Corner at the bottom-left world corner; width and height the world extents times `scale`.
    static Engine::Rect GetWorldRect(const Engine::RectTransform& rt, const Engine::Vector2& scale) {
        const auto corners = rt.GetWorldCorners();
        return {corners[0].x, corners[0].y, (corners[2].x - corners[0].x) * scale.x,
                (corners[2].y - corners[0].y) * scale.y};
    }

private:
    static bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
        return a.xMax() > b.xMin() && b.xMax() > a.xMin() && a.yMax() > b.yMin() && b.yMax() > a.yMin();
    }
};

} // namespace Selvane::Common::Extensions
