#pragma once
// Finds the graphics of its canvas under a screen point, for the event system. It sits on a
// canvas object (added with the canvas, or later at run time) and sees the raycast targets whose
// nearest canvas is that one, as they were drawn in the last canvas update.
#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

#include <vector>

namespace Engine {

class GraphicRaycaster final : public Behaviour {
    ENGINE_TYPE(GraphicRaycaster, Behaviour)
public:
    // Appends the hits at the pointer's position, topmost first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // The camera that sees the canvas (null for an overlay).
    Camera* eventCamera() const;

    // Enabled raycasters on active objects.
    static const std::vector<GraphicRaycaster*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
