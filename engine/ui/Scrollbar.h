#pragma once
// A scrollbar: a handle that slides along its track (the handle's parent rectangle). `value`
// (0 to 1) is where the handle stands along the track in the scrollbar's direction, `size` (0 to
// 1) the handle's share of the track. Setting either places the handle at once; a new value is
// announced on onValueChanged (during the set). Dragging while the scrollbar is interactable
// moves the handle with the pointer, keeping the point where the press took it, and sets the value.
#include "engine/rx/ReactiveCommand.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Scrollbar final : public Selectable,
                        public IInitializePotentialDragHandler,
                        public IBeginDragHandler,
                        public IDragHandler {
    ENGINE_TYPE(Scrollbar, Selectable)
public:
    // Where value 0 is: left, right, bottom or top.
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    static void Describe(TypeBuilder<Scrollbar>& type);

    ReactiveCommand<float> onValueChanged;

    RectTransform* handleRect() const { return _handleRect.TryGet(); }
    void handleRect(RectTransform* value);
    Direction direction() const { return _direction; }
    void direction(Direction value);
    float value() const { return _value; }
    // Clamped to [0, 1]; a changed value is announced.
    void value(float value);
    float size() const { return _size; }
    void size(float value); // clamped to [0, 1]

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    int Axis() const;
    bool Reversed() const;
    // Anchors the handle to its stretch of the track.
    void UpdateVisuals();
    // The screen point in the track's space, or false when it cannot be placed there.
    bool InTrack(Vector2 screenPoint, const PointerEventData& eventData, Vector2& local) const;
    bool CanDrag(const PointerEventData& eventData) const;

    Ref<RectTransform> _handleRect;
    Direction _direction = Direction::LeftToRight;
    float _value = 0;
    float _size = 0.2f;
    Vector2 _grabOffset{0}; // from the handle's centre to where the drag took it
};

} // namespace Engine
