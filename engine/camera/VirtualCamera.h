#pragma once
// A virtual camera: a placement the main camera can take. It stands at its follow target plus
// an offset (or where its own object stands) and looks at its look-at target (or the way its own
// object looks). Of the virtual cameras that are enabled on active objects, the one with the
// highest priority is live and drives the main camera through the CameraBrain; among equal
// priorities the one enabled last wins, so switching means deactivating one and activating
// another.
#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>

namespace Engine {

class VirtualCamera final : public Behaviour {
    ENGINE_TYPE(VirtualCamera, Behaviour)
public:
    VirtualCamera() = default;

    int priority = 10;
    Ref<Transform> follow;
    Vector3 followOffset{0, 5, -10}; // world space, from the follow target
    Ref<Transform> lookAt;
    Vector3 lookAtOffset{0}; // world space, from the look-at target
    float fieldOfView = 60;

    // The live virtual camera, or null when none is enabled.
    static VirtualCamera* Live();
    // The pose this camera asks for now, after its extensions have had their say.
    CameraPose State(float deltaTime);
    // Makes the current distance to the follow target the offset (keeps an authored placement).
    void KeepCurrentOffset();

    static void Describe(TypeBuilder<VirtualCamera>& type) {
        type.Field("priority", &VirtualCamera::priority)
            .Field("follow", &VirtualCamera::follow)
            .Field("followOffset", &VirtualCamera::followOffset)
            .Field("lookAt", &VirtualCamera::lookAt)
            .Field("lookAtOffset", &VirtualCamera::lookAtOffset)
            .Field("fieldOfView", &VirtualCamera::fieldOfView);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _enabledOrder = 0;
};

// The stages of a virtual camera's pose: Body places it, Aim turns it.
enum class CameraStage { Body, Aim };

// A behaviour on a virtual camera's object that adjusts its pose after each stage (for instance
// pinning an axis of its position), while the extension is enabled.
class VirtualCameraExtension : public Behaviour {
    ENGINE_TYPE(VirtualCameraExtension, Behaviour)
public:
    virtual void PostPipelineStage(VirtualCamera& camera, CameraStage stage, CameraPose& state,
                                   float deltaTime) = 0;

protected:
    VirtualCameraExtension() = default;
};

} // namespace Engine
