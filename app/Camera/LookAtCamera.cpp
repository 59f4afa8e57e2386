// The three look-at behaviours: each takes the main camera when it starts and, while there is one,
// turns toward it every frame.
#include "app/Camera/LookAtCamera.h"

#include "app/Camera/LookAtCameraHitMoney.h"
#include "app/Camera/LookAtCameraYOnly.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER(Quarvin::Ostrand::LookAtCamera);
ENGINE_REGISTER(Quarvin::Ostrand::LookAtCameraYOnly);
ENGINE_REGISTER(Quarvin::Ostrand::LookAtCameraHitMoney);

namespace Quarvin::Ostrand {

void LookAtCamera::Start() {
    _cam = Engine::Camera::main();
}

void LookAtCamera::Update() {
    if (_cam) transform().LookAt(_cam->transform());
}

void LookAtCameraYOnly::Start() {
    _cam = Engine::Camera::main();
    tr = &transform();
}

void LookAtCameraYOnly::Update() {
    if (!_cam) return;
    tr->LookAt(_cam->transform());
    tr->localEulerAngles({0, tr->localEulerAngles().y, 0});
}

void LookAtCameraHitMoney::Start() {
    _cam = Engine::Camera::main();
    tr = &transform();
}

void LookAtCameraHitMoney::Update() {
    if (!_cam) return;
    tr->LookAt(_cam->transform());
    tr->localEulerAngles({-tr->localEulerAngles().x, 0, 0});
}

} // namespace Quarvin::Ostrand
