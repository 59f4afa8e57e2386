/*
 * Maps a value to the handle's anchors along the track, and a drag back to a value. UpdateVisuals
 * does the first and the setters call it; OnBeginDrag records where the handle was taken, and
 * OnDrag uses that to compute a value and passes it to the setter, which moves the handle and
 * announces the change.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER(Scrollbar);

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
    type.Field("handleRect", &Scrollbar::_handleRect)
        .Field("direction", &Scrollbar::_direction)
        .Field("value", &Scrollbar::_value)
        .Field("size", &Scrollbar::_size);
}

void Scrollbar::handleRect(RectTransform* value) {
    _handleRect = Ref<RectTransform>(value);
    UpdateVisuals();
}

void Scrollbar::direction(Direction value) {
    _direction = value;
    UpdateVisuals();
}

void Scrollbar::value(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // An unchanged value stops here, so a listener that sets the same value again does not start a
    // loop.
    if (value == _value) return;
    _value = value;
    UpdateVisuals();
    onValueChanged.Execute(_value);
}

void Scrollbar::size(float value) {
    _size = std::clamp(value, 0.0f, 1.0f);
    UpdateVisuals();
}

int Scrollbar::Axis() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = _handleRect.TryGet();
    if (!handle) return;
    const int axis = Axis();
    // The value runs over the free part of the track: value 0.25 and size 0.2 span 0.2 to 0.4, or
    // 0.6 to 0.8 when reversed.
    const float start = (Reversed() ? 1 - _value : _value) * (1 - _size);
    Vector2 min(0), max(1);
    min[axis] = start;
    max[axis] = start + _size;
    handle->anchorMin(min);
    handle->anchorMax(max);
}

bool Scrollbar::InTrack(Vector2 screenPoint, const PointerEventData& eventData, Vector2& local) const {
    const RectTransform* handle = _handleRect.TryGet();
    const auto* track = handle ? dynamic_cast<const RectTransform*>(handle->parent()) : nullptr;
    return track && RectTransformUtility::ScreenPointToLocalPointInRectangle(
                        *track, screenPoint, eventData.pressEventCamera(), local);
}

bool Scrollbar::CanDrag(const PointerEventData& eventData) const {
    return eventData.button == PointerEventData::InputButton::Left && IsActive() && IsInteractable() &&
           _handleRect;
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false; // the handle follows the finger from the first move
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    _grabOffset = Vector2(0);
    Vector2 local;
    if (!CanDrag(eventData) || !InTrack(eventData.pressPosition, eventData, local)) return;
    // Taken by the handle, the drag keeps the point it took; taken beside it, it centres it.
    const RectTransform& handle = *_handleRect;
    // InTrack has just checked that the parent is a rect transform, which makes the static cast
    // valid.
    const Rect t = static_cast<const RectTransform*>(handle.parent())->rect();
    // The offsets are added because the handle may be larger or smaller than the span of its
    // anchors.
    const Vector2 min = t.min() + handle.anchorMin() * t.size() + handle.offsetMin();
    const Vector2 max = t.min() + handle.anchorMax() * t.size() + handle.offsetMax();
    if (Rect(min, max - min).Contains(local)) _grabOffset = local - (min + max) * 0.5f;
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    Vector2 local;
    if (!CanDrag(eventData) || !InTrack(eventData.position, eventData, local)) return;
    const auto* track = static_cast<const RectTransform*>(_handleRect->parent());
    const int axis = Axis();
    const Rect t = track->rect();
    const float travel = t.size()[axis] * (1 - _size);
    // A handle that fills the track has nowhere to go, and the division below would be by zero.
    if (travel <= 0) return;
    // On a track from -100 to 100 with size 0.2, a pointer at 0 with no grab offset gives 0 + 100
    // - 20 = 80; over a travel of 160 that is 0.5.
    const float handleStart = local[axis] - _grabOffset[axis] - t.min()[axis] - t.size()[axis] * _size * 0.5f;
    const float along = std::clamp(handleStart / travel, 0.0f, 1.0f);
    value(Reversed() ? 1 - along : along);
}

} // namespace Engine
