#pragma once
// Turns horizontal finger drags into a position that wraps around between 0 and 1, for something
// else (a carousel) to show. While the finger is down the position follows it; let go, it coasts
// with inertia and, once the magnet is on and it is slow enough, is pulled toward the magnet
// position the shorter way round. A short slow drag asks to scroll to the next item
// (ScrollToNext, with the direction +1 or -1) and turns the magnet on; a short press that hardly
// moved is a tap (Click, with the pointer's position and z 0).
// Drags count in a 1920-unit reference: d x 1920 / (screen dpi x screen width), so a swipe across
// the screen does the same on every device. Frame time and press durations are game time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "gui/Event.h"
#include "gui/EventSource.h"

namespace Quarvin::Gui {

class CustomHorizontalScroller : public Engine::Behaviour,
                                 public Engine::IDragHandler,
                                 public Engine::IEndDragHandler,
                                 public Engine::IPointerDownHandler,
                                 public Engine::IPointerUpHandler {
    ENGINE_TYPE(CustomHorizontalScroller, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<CustomHorizontalScroller>& type);

    CustomHorizontalScroller() = default;

    // The position, 0 to 1, wrapping around.
    float NormalizedValue = 0;
    Event<Engine::Vector3>& Click() { return _click; }
    Event<float>& ScrollToNext() { return _scrollToNext; }

    float Velocity() const { return _velocity; }
    // Fast enough that the magnet lets go, and not held.
    bool HighVelocity() const;
    // Snaps toward `pos` (kept in 0..1) from now on.
    void SetMagnetPosition(float pos);

    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    void Follow(float dt);
    void Coast(float dt);

    float _clickThreshold = 0;
    float _clickTime = 0;
    float _smallScrollTime = 0.5f;
    float _sideClickVelocity = 0;
    float _sensitivity = 0;
    float _inertia = 0;
    float _highVelocityThreshold = 0;
    float _nextCardVelocityThreshold = 0;
    float _dragForce = 0;
    bool _useMagnet = false;
    float _magnetPower = 0;
    float _decelerationRate = 1;
    float _minDistanceToDrag = 0;
    float _minVelocityToDrag = 0;
    float _magnetPosition = 0;
    EventSource<Engine::Vector3> _click;
    EventSource<float> _scrollToNext;
    float _velocity = 0;
    float _startClickTime = 0;
    Engine::Vector2 _startClickPos{0};
    float _dragDelta = 0;
    bool _dragging = false;
};

} // namespace Quarvin::Gui
