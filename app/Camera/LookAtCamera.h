#pragma once
// Turns its object to look at the main camera every frame, from its start on.
#include "engine/render/Camera.h"

namespace Quarvin::Ostrand {

class LookAtCamera final : public Engine::Behaviour {
    ENGINE_TYPE(LookAtCamera, Engine::Behaviour)
public:
    LookAtCamera() = default;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Camera> _cam;
};

} // namespace Quarvin::Ostrand
