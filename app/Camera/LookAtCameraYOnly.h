#pragma once
// Turns its object about the vertical axis only, toward the main camera, every frame from its start.
#include "engine/render/Camera.h"

namespace Quarvin::Ostrand {

class LookAtCameraYOnly final : public Engine::Behaviour {
    ENGINE_TYPE(LookAtCameraYOnly, Engine::Behaviour)
public:
    LookAtCameraYOnly() = default;
    static void Describe(Engine::TypeBuilder<LookAtCameraYOnly>& type) {
        type.Field("lookForward", &LookAtCameraYOnly::lookForward);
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
