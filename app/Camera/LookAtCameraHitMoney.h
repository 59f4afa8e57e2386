#pragma once
// Tilts its object toward the main camera every frame from its start: of the turn that would look
// at the camera only the tilt remains, negated (the hit-money text leans back toward the viewer).
#include "engine/render/Camera.h"

namespace Quarvin::Ostrand {

class LookAtCameraHitMoney final : public Engine::Behaviour {
    ENGINE_TYPE(LookAtCameraHitMoney, Engine::Behaviour)
public:
    LookAtCameraHitMoney() = default;
    static void Describe(Engine::TypeBuilder<LookAtCameraHitMoney>& type) {
        type.Field("lookForward", &LookAtCameraHitMoney::lookForward);
    }

    bool lookForward = false; // not read

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Camera> _cam;
    Engine::Ref<Engine::Transform> tr;
};

} // namespace Quarvin::Ostrand
