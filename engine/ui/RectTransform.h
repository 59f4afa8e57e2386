#pragma once
// The placement of an interface element in its parent's rectangle. Anchors are normalised points
// of the parent's rectangle, the pivot a normalised point of the element; the anchored position is
// the pivot's offset from the anchor reference point (the anchors blended by the pivot) and the
// size delta is what the element adds to the span between its anchors.
//
// Rules:
// - The anchored position is kept while the parent resizes; the local position follows on the
//   next read of the element or the next canvas update.
// - Moving the transform directly (a tween of the local position, SetParent keeping the world
//   position) is read back as a new anchored position.
// - A parent that is not a rect transform counts as a rectangle of size zero.
// Add it with AddComponent<RectTransform>(), which replaces the object's plain transform.
#include "engine/core/Transform.h"
#include "engine/core/Types.h"
#include "engine/render/Fwd.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/Rect.h"

#include <array>

namespace Engine {

class RectTransform final : public Transform {
    ENGINE_TYPE(RectTransform, Transform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    static void Describe(TypeBuilder<RectTransform>& type);

    // ---- Placement; setters keep the anchored position and the size delta
    Vector2 anchorMin() const { return _anchorMin; }
    void anchorMin(Vector2 value);
    Vector2 anchorMax() const { return _anchorMax; }
    void anchorMax(Vector2 value);
    Vector2 pivot() const { return _pivot; }
    void pivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void anchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void sizeDelta(Vector2 value) { _sizeDelta = value; }
    // The lower-left and upper-right corners relative to the anchors; setting one keeps the other.
    Vector2 offsetMin() const;
    void offsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void offsetMax(Vector2 value);

    // ---- The resulting rectangle, in the element's own space (the pivot is the origin)
    Rect rect() const;
    // Bottom left, top left, top right, bottom right; z = 0 in the element's space.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // ---- Sizing helpers
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent, `inset` from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rectangle size (zero when the parent is not a rect transform).
    Vector2 ParentSize() const;
    // Writes the local position from the anchored position for the parent as it is now, and of
    // every rect transform above; the canvas update does this every frame.
    void SyncLocalPosition() const;

private:
    friend class Detail::CanvasBuilder;
    Vector2 AnchorReference() const;
    void SyncSelf() const;
    // Sets a placement field, then moves the transform so the anchored position holds.
    void KeepingAnchoredPosition(Vector2& field, Vector2 value);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    mutable Vector2 _anchoredPosition{0};
    // The local x and y last written here; anything else there was written from outside.
    // Before the first write, an anchored position that was set (or read from content) wins;
    // without one, a position the transform already had (a plain transform replaced) is kept.
    mutable Vector2 _writtenLocal{0};
    mutable bool _synced = false;
};

namespace RectTransformUtility {
// The point where the screen point's ray meets the element's plane, in the element's space; false
// when the ray is parallel to the plane. A null camera means a screen-space overlay (world = pixels).
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
// True when the screen point falls inside the element's rectangle.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
} // namespace RectTransformUtility

} // namespace Engine
