/*
 * Keeps a shared list of enabled virtual cameras, picks the live one from it and works out the
 * pose a camera asks for. Enabling adds a camera with a rising order number and disabling removes
 * it, so Live sees only current candidates. State builds the pose in two stages, position then
 * rotation, with the enabled extensions run after each.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {
// Virtual cameras enabled on active objects; each leaves when it is disabled, which also happens
// before it is destroyed.
std::vector<VirtualCamera*>& Enabled() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}
std::uint64_t enabledCount = 0;

template <class Fn> void RunExtensions(VirtualCamera& camera, Fn&& run) {
    for (VirtualCameraExtension* extension : camera.gameObject().GetComponents<VirtualCameraExtension>())
        if (extension->enabled()) run(*extension);
}
} // namespace

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : Enabled()) {
        // With two cameras at priority 10, enabled as 2nd and 3rd, the 3rd wins.
        if (!live || camera->priority > live->priority ||
            (camera->priority == live->priority && camera->_enabledOrder > live->_enabledOrder))
            live = camera;
    }
    return live;
}

CameraPose VirtualCamera::State(float deltaTime) {
    CameraPose state{transform().position(), transform().rotation(), fieldOfView};
    if (const Transform* target = follow.TryGet()) state.position = target->position() + followOffset;
    RunExtensions(*this, [&](VirtualCameraExtension& e) {
        e.PostPipelineStage(*this, CameraStage::Body, state, deltaTime);
    });
    if (const Transform* target = lookAt.TryGet()) {
        // Aiming starts from the position as the Body extensions left it, so the view still
        // centres on the target after they move the camera.
        const Vector3 toTarget = target->position() + lookAtOffset - state.position;
        // A target at the camera's own position gives no direction, so the object's rotation is
        // kept.
        if (glm::length(toTarget) > 1e-5f) state.rotation = Quaternions::LookRotation(toTarget);
    }
    RunExtensions(*this, [&](VirtualCameraExtension& e) {
        e.PostPipelineStage(*this, CameraStage::Aim, state, deltaTime);
    });
    return state;
}

void VirtualCamera::KeepCurrentOffset() {
    // A camera at (0, 8, -4) with its target at (0, 1, 0) stores (0, 7, -4). Without a target the
    // offset is unchanged.
    if (const Transform* target = follow.TryGet()) followOffset = transform().position() - target->position();
}

void VirtualCamera::OnEnable() {
    // Enabling again takes a new number, which moves the camera ahead of its equals.
    _enabledOrder = ++enabledCount;
    Enabled().push_back(this);
}

void VirtualCamera::OnDisable() {
    auto& cameras = Enabled();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

ENGINE_REGISTER(VirtualCamera);
ENGINE_REGISTER(VirtualCameraExtension);

} // namespace Engine
