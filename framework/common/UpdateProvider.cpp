/*
 * Finds or makes the one UpdateProvider and relays the engine's ticks to its three events.
 */
#include "framework/common/UpdateProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/studio/QuarvinLog.h"

ENGINE_REGISTER(Selvane::Common::UpdateProvider);

namespace Selvane::Common {

UpdateProvider* UpdateProvider::Instance() {
    // A destroyed provider yields null here, so the search below runs again.
    if (UpdateProvider* current = _curMgr.TryGet()) return current;
    UpdateProvider* provider = Engine::GameObject::FindObjectOfType<UpdateProvider>();
    if (provider) {
        Quarvin::Utils::QuarvinLog::LogError("Dont create UpdateProvider manually");
    } else {
        Engine::GameObject* holder = Engine::GameObject::Create(StaticType().shortName);
        provider = holder->AddComponent<UpdateProvider>();
    }
    _curMgr = Engine::Ref<UpdateProvider>(provider);
    Engine::Runtime::Current().DontDestroyOnLoad(provider->gameObject());
    // Set only here: a provider placed in a scene does not count as alive until Instance() adopts
    // it. After the application quits, the cached one is still returned but stays not alive.
    provider->_alive = true;
    return provider;
}

bool UpdateProvider::IsAlive() {
    UpdateProvider* current = _curMgr.TryGet();
    return current && current->_alive;
}

void UpdateProvider::Update() {
    // The delta is read once, so every subscriber of this tick gets the same value.
    OnUpdate.Invoke(Engine::Time::deltaTime());
}

void UpdateProvider::FixedUpdate() {
    OnFixedUpdate.Invoke();
}

void UpdateProvider::LateUpdate() {
    OnLateUpdate.Invoke();
}

} // namespace Selvane::Common
