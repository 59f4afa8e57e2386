/*
 * Keeps a list of enabled raycasters and tests a pointer position against the graphics each one's
 * canvas drew. Raycast walks the draw groups left by the canvas builder, keeps the graphics that
 * belong to its own canvas and accept the point, and appends them sorted by depth. Results
 * therefore reflect the last canvas update.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/detail/CanvasBuilder.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER(GraphicRaycaster);

namespace {
std::vector<GraphicRaycaster*>& Registry() {
    static std::vector<GraphicRaycaster*> raycasters;
    return raycasters;
}
} // namespace

// The list is live: enabling or disabling a raycaster while walking it invalidates iterators.
const std::vector<GraphicRaycaster*>& GraphicRaycaster::All() {
    return Registry();
}

void GraphicRaycaster::OnEnable() {
    Registry().push_back(this);
}

void GraphicRaycaster::OnDisable() {
    std::erase(Registry(), this);
}

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* canvas = GetComponent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    Camera* camera = canvas->EventCamera();
    // Hits already in the list, perhaps from other raycasters, keep their place; only the tail
    // added here is sorted.
    const std::size_t first = results.size();
    for (const Detail::UiDrawGroup* group : Detail::CanvasBuilder::Instance().Groups()) {
        for (const Ref<Graphic>& ref : group->graphics) {
            Graphic* graphic = ref.TryGet();
            // A graphic may have been destroyed since it was drawn, and one under a nested canvas
            // belongs to that canvas.
            if (!graphic || graphic->canvas() != canvas || !graphic->Raycast(eventData.position, camera))
                continue;
            float distance = 0;
            if (camera) {
                const Ray ray = camera->ScreenPointToRay(Vector3(eventData.position, 0));
                // Measured along the ray to the graphic's own position, not to the point hit;
                // without a camera it stays 0.
                distance = glm::dot(graphic->transform().position() - ray.origin, ray.direction);
                if (distance < 0) continue; // behind the camera
            }
            results.push_back({Ref<GameObject>(&graphic->gameObject()), Ref<GraphicRaycaster>(this),
                               group->overlay, group->sortingOrder, graphic->depth(), distance,
                               eventData.position});
        }
    }
    // Depths are unique: the order is total.
    std::sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
              [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

} // namespace Engine
