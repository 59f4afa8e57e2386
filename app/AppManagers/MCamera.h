#pragma once
// The scene's main camera, for the systems that cast rays or project points through it. When so
// set, start-up fits the camera's orthographic size so that a camera sized for a 1080 x 1920
// portrait screen shows the same width on the screen it runs on. Without a camera it logs
// "[CameraManager]: Main camera is not stated" and does not register, so whatever awaits it gets
// null after the registry's time-out.
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/common/Manager.h"

namespace Quarvin::Ostrand::AppManagers {

class MCamera final : public Selvane::Common::ManagersCore::Manager<MCamera> {
    ENGINE_TYPE(MCamera, Selvane::Common::ManagersCore::Manager<MCamera>)
public:
    MCamera() = default;
    static void Describe(Engine::TypeBuilder<MCamera>& type);

    Engine::Camera* MainCamera() const { return _mainCamera.TryGet(); }
    // The camera's transform, taken from the camera on first use and whenever the kept one is gone.
    Engine::Transform* CamT();

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    void ApplyReferenceOrthographicSize();

    Engine::Ref<Engine::Camera> _mainCamera;
    bool _applyReferenceOrthographicSize = false;
    Engine::Ref<Engine::Transform> _camT;
};

} // namespace Quarvin::Ostrand::AppManagers
