#pragma once
// Pins a virtual camera's x position to 0 after the stage that places it, while enabled: the
// camera follows the column along the level without swaying sideways.
#include "engine/camera/VirtualCamera.h"

class VirtualCameraAxisLock final : public Engine::VirtualCameraExtension {
    ENGINE_TYPE(VirtualCameraAxisLock, Engine::VirtualCameraExtension)
public:
    VirtualCameraAxisLock() = default;
    static void Describe(Engine::TypeBuilder<VirtualCameraAxisLock>& type) {
        type.Field("m_ZPosition", &VirtualCameraAxisLock::m_ZPosition);
    }

    float m_ZPosition = 10; // not read

    void PostPipelineStage(Engine::VirtualCamera& vcam, Engine::CameraStage stage, Engine::CameraPose& state,
                           float deltaTime) override;
};
