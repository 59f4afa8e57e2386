/*
 * Only the Body stage is touched, and only x is written: y and z pass through.
 */
#include "app/Camera/VirtualCameraAxisLock.h"

ENGINE_REGISTER(VirtualCameraAxisLock);

void VirtualCameraAxisLock::PostPipelineStage(Engine::VirtualCamera& /*vcam*/, Engine::CameraStage stage,
                                              Engine::CameraPose& state, float /*deltaTime*/) {
    if (stage == Engine::CameraStage::Body) state.position.x = 0;
}
