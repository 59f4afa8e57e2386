#pragma once
// The ray through a screen point: along +z from in front of the overlay plane when there is no
// camera (an overlay canvas's world units are screen pixels), else the camera's own ray.
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace Engine {
class Camera;
namespace Detail {
Ray ScreenRay(const Camera* camera, Vector2 screenPoint);
} // namespace Detail
} // namespace Engine
