/*
 * Hands the ray to a given camera, or starts 1000 units before z = 0, facing +z.
 */
#include "engine/ui/detail/ScreenRay.h"

#include "engine/render/Camera.h"

namespace Engine::Detail {

Ray ScreenRay(const Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay(Vector3(screenPoint, 0));
    return Ray(Vector3(screenPoint, -1000.0f), Vector3(0, 0, 1));
}

} // namespace Engine::Detail
