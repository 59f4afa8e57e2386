/*
 * Derives an element's rectangle from its anchors, pivot and size delta, and keeps the anchored
 * position and the transform's local position in step. SyncSelf is where the two meet: it takes in
 * a move made from outside, then writes the local position afresh. The anchored position, the
 * offsets and the anchor and pivot setters go through it, so even const reads may write the
 * transform. World corners and screen hits sync the parents first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/detail/ScreenRay.h"

#include <cmath>

namespace Engine {

ENGINE_REGISTER(RectTransform);

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::_anchorMin)
        .Field("anchorMax", &RectTransform::_anchorMax)
        .Field("pivot", &RectTransform::_pivot)
        .Field("anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("sizeDelta", &RectTransform::_sizeDelta);
}

Vector2 RectTransform::ParentSize() const {
    auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect ? parentRect->rect().size() : Vector2(0);
}

Rect RectTransform::rect() const {
    // In a parent 200 wide, anchors 0 and 1 with a delta of -20 give a width of 180, and a pivot
    // of 0.5 starts it at -90.
    const Vector2 size = ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta;
    return Rect(-_pivot * size, size);
}

Vector2 RectTransform::AnchorReference() const {
    auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    if (!parentRect) return Vector2(0);
    const Rect outer = parentRect->rect();
    return outer.min() + glm::mix(_anchorMin, _anchorMax, _pivot) * outer.size();
}

void RectTransform::SyncSelf() const {
    auto* self = const_cast<RectTransform*>(this);
    const Vector2 reference = AnchorReference();
    Vector3 local = self->localPosition();
    const bool placed = local.x != 0 || local.y != 0;
    // After the first sync, a local x or y that differs from the last one written counts as an
    // outside move. With the reference at x = 100, a transform moved to 130 becomes an anchored x
    // of 30 instead of being overwritten.
    const bool movedFromOutside = _synced ? local.x != _writtenLocal.x || local.y != _writtenLocal.y
                                          : placed && _anchoredPosition == Vector2(0);
    if (movedFromOutside) _anchoredPosition = Vector2(local.x, local.y) - reference;
    _synced = true;
    local.x = reference.x + _anchoredPosition.x;
    local.y = reference.y + _anchoredPosition.y;
    _writtenLocal = Vector2(local.x, local.y);
    self->localPosition(local);
}

void RectTransform::SyncLocalPosition() const {
    // Parents go first, as the world matrix read afterwards depends on their positions too.
    if (auto* parentRect = dynamic_cast<const RectTransform*>(parent())) parentRect->SyncLocalPosition();
    SyncSelf();
}

Vector2 RectTransform::anchoredPosition() const {
    SyncSelf();
    return _anchoredPosition;
}

void RectTransform::anchoredPosition(Vector2 value) {
    KeepingAnchoredPosition(_anchoredPosition, value);
}

void RectTransform::KeepingAnchoredPosition(Vector2& field, Vector2 value) {
    // The first sync takes in an outside move while the old anchors and pivot still apply; the
    // second moves the transform to suit the new value.
    SyncSelf();
    field = value;
    SyncSelf();
}

void RectTransform::anchorMin(Vector2 value) {
    KeepingAnchoredPosition(_anchorMin, value);
}

void RectTransform::anchorMax(Vector2 value) {
    KeepingAnchoredPosition(_anchorMax, value);
}

void RectTransform::pivot(Vector2 value) {
    KeepingAnchoredPosition(_pivot, value);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - _sizeDelta * _pivot;
}

void RectTransform::offsetMin(Vector2 value) {
    // With pivot 0.5, size delta 100 and anchored position 0, raising this from -50 to -40 gives a
    // delta of 90 and a position of 5, so the upper offset stays at 50.
    const Vector2 shift = value - offsetMin();
    _sizeDelta -= shift;
    anchoredPosition(anchoredPosition() + shift * (Vector2(1) - _pivot));
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + _sizeDelta * (Vector2(1) - _pivot);
}

void RectTransform::offsetMax(Vector2 value) {
    const Vector2 shift = value - offsetMax();
    _sizeDelta += shift;
    anchoredPosition(anchoredPosition() + shift * _pivot);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    SyncLocalPosition();
    const Matrix4x4 toWorld = localToWorldMatrix();
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners)
        c = Vector3(toWorld * Vector4(c, 1.0f));
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    _sizeDelta[i] = size - ParentSize()[i] * (_anchorMax[i] - _anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    // Read before the anchors change, so an outside move is measured against the old ones and the
    // other axis keeps its position.
    Vector2 position = anchoredPosition();
    _anchorMin[i] = fromEnd ? 1.0f : 0.0f;
    _anchorMax[i] = _anchorMin[i];
    _sizeDelta[i] = size;
    // For the right edge, inset 10, size 50 and pivot 0.5 put the pivot at -10 - 25 = -35; from
    // the left it is 35.
    position[i] = fromEnd ? -inset - size * (1 - _pivot[i]) : inset + size * _pivot[i];
    anchoredPosition(position);
}

namespace RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
    const Ray ray = Detail::ScreenRay(camera, screenPoint);
    rect.SyncLocalPosition();
    const Matrix4x4 toLocal = rect.worldToLocalMatrix();
    const Vector3 origin = Vector3(toLocal * Vector4(ray.origin, 1.0f));
    // w = 0 keeps the translation out of the direction.
    const Vector3 direction = Vector3(toLocal * Vector4(ray.direction, 0.0f));
    if (std::abs(direction.z) < 1e-8f) return false;
    const float t = -origin.z / direction.z;
    const Vector3 hit = origin + direction * t;
    localPoint = Vector2(hit.x, hit.y);
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.rect().Contains(local);
}

} // namespace RectTransformUtility

} // namespace Engine
