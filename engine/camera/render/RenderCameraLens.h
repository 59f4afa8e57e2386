#pragma once
// Joins the camera rig to the renderer: the render camera takes the field of view of every pose
// the brain writes (the brain moves the camera's transform itself). Built when the renderer is.
#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"

namespace Engine {

// Gives `brain` a lens that sets `camera`'s field of view, for as long as the camera exists.
void UseRenderCamera(CameraBrain& brain, Camera& camera);

} // namespace Engine
