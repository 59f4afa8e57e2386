#pragma once
// Turns the pointers into interface notifications, once a frame in its Update (so behaviours
// that ask "is the pointer over the interface" in their Update hear about this frame). The most
// recently enabled event system is the current one; only it processes.
//
// Per pointer: the topmost raycast target under it (raycasters sorted: overlays above world
// canvases, then higher sorting orders, then later drawn) is what it is over. A press sends
// pointer down up the hierarchy; the release sends pointer up to the object that took the
// press, then a click when the release is over that same object and no drag began. Moving the
// drag threshold (10 pixels) with an object that takes drags begins a drag, which ends the
// press without a click.
#include "engine/core/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/PointerInput.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {

class EventSystem final : public Behaviour {
    ENGINE_TYPE(EventSystem, Behaviour)
public:
    EventSystem();
    ~EventSystem() override;

    static EventSystem* current();

    // Replaces where the pointers come from.
    void SetPointerInput(std::unique_ptr<PointerInput> input);
    int pixelDragThreshold() const { return _dragThreshold; }
    void pixelDragThreshold(int pixels) { _dragThreshold = pixels; }

    // Every hit of every enabled raycaster at the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // True while the pointer (a finger id, or 0 for the mouse) is over a raycast target, as of
    // this frame's processing (also in the frame it is released).
    bool IsPointerOverGameObject(int pointerId = 0) const;
    // The pointer's data, or null when it has not been seen.
    const PointerEventData* GetPointerData(int pointerId) const;

    // Reads the pointers and sends this frame's notifications (Update does it each frame).
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);

    std::unique_ptr<PointerInput> _input;
    std::vector<PointerState> _states;
    std::vector<RaycastResult> _hits;
    std::map<int, std::unique_ptr<PointerEventData>> _pointers;
    int _dragThreshold = 10;
};

} // namespace Engine
