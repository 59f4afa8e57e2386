/*
 * Holds the scene's main camera for other code and, if asked, fits its view height to the screen
 * once at initialisation.
 */
#include "app/AppManagers/MCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

ENGINE_REGISTER(Quarvin::Ostrand::AppManagers::MCamera);

namespace Quarvin::Ostrand::AppManagers {

void MCamera::Describe(Engine::TypeBuilder<MCamera>& type) {
    type.Field("_mainCamera", &MCamera::_mainCamera)
        .Field("_applyReferenceOrthographicSize", &MCamera::_applyReferenceOrthographicSize);
}

Engine::Transform* MCamera::CamT() {
    // Looked up on first use and kept, and tried again on later calls while no camera is set.
    if (!_camT && _mainCamera) _camT = &_mainCamera->transform();
    return _camT.TryGet();
}

Engine::Task<> MCamera::ManagerInitialization() {
    if (!_mainCamera) {
        Engine::Debug::LogError("[CameraManager]: Main camera is not stated");
        AbortRegistration();
        co_return;
    }
    if (_applyReferenceOrthographicSize) ApplyReferenceOrthographicSize();
}

// The width stays that of a 1080-pixel-wide reference: the height follows the screen's shape.
void MCamera::ApplyReferenceOrthographicSize() {
    const float size = _mainCamera->orthographicSize();
    // Size 10 stays 10 on a 1080 x 1920 screen and becomes 12.5 on 1080 x 2400. It scales the
    // current size, so a second call would scale it again.
    _mainCamera->orthographicSize(((size / 1920.0f) * 1080.0f / static_cast<float>(Engine::Screen::width())) *
                                  static_cast<float>(Engine::Screen::height()));
}

} // namespace Quarvin::Ostrand::AppManagers
