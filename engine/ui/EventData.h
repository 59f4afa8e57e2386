#pragma once
// What the event system tells interface handlers about a pointer (a finger or the mouse).
// Positions are screen pixels from the bottom-left corner.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Fwd.h"
#include "engine/ui/Fwd.h"

#include <vector>

namespace Engine {

// One graphic under a screen point, as a raycaster found it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    bool overlay = true;  // on a screen-space overlay canvas
    int sortingOrder = 0; // of the graphic's sorting group
    int depth = 0;        // draw order: higher is drawn later, on top
    float distance = 0;   // from the camera, for world-space canvases
    Vector2 screenPosition{0};
    bool isValid() const { return gameObject.IsAlive(); }
};

class PointerEventData {
public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position{0};
    Vector2 delta{0}; // movement since the previous frame
    Vector2 pressPosition{0};
    Vector2 scrollDelta{0};
    float clickTime = 0; // real time of the last press
    int clickCount = 0;  // presses in quick succession on the same object
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true; // a handler may clear it in OnInitializePotentialDrag

    Ref<GameObject> pointerEnter;    // the object the pointer is over (the lowest hovered)
    Ref<GameObject> pointerPress;    // the object that took the press
    Ref<GameObject> rawPointerPress; // the object under the pointer at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag; // the object that takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered; // every object that got an enter and no exit yet

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
    // The camera of the canvas that was pressed (null for an overlay).
    Camera* pressEventCamera() const;
    Camera* enterEventCamera() const;
};

} // namespace Engine
