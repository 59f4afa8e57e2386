/*
 * Installs a lens callback that holds the camera through a Ref, so a destroyed camera is skipped.
 */
#include "engine/camera/render/RenderCameraLens.h"

namespace Engine {

void UseRenderCamera(CameraBrain& brain, Camera& camera) {
    brain.lens = [camera = Ref<Camera>(&camera)](const CameraPose& pose) {
        if (Camera* c = camera.TryGet()) c->fieldOfView(pose.fieldOfView);
    };
}

} // namespace Engine
