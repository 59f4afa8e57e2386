/*
 * Does the work of the scene singleton that needs no template: marking the current engine run,
 * finding or making the component, and warning once it is gone.
 */
#include "framework/ecs/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Tarnix::Utilities::Detail {

std::shared_ptr<const void> CurrentRun() {
    static std::weak_ptr<const void> run;
    if (auto live = run.lock()) return live;
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (!runtime) return nullptr;
    // The engine drops its phase hooks when it ends, and the token with them.
    auto token = std::make_shared<int>(0);
    // The hook holds the lasting strong reference and the static only a weak one, so the token
    // expires with its runtime.
    runtime->AddPhaseHook(Engine::FramePhase::Render, [token] {});
    run = token;
    return token;
}

Engine::Component* FindOrCreate(const Engine::TypeInfo& type, std::string holderName) {
    // A component already in a scene is returned as it stands; only a holder made below is marked
    // to survive scene loads.
    if (Engine::Component* found = Engine::GameObject::FindObjectOfType(type)) return found;
    Engine::GameObject* holder = Engine::GameObject::Create(std::move(holderName));
    Engine::Component* created = holder->AddComponent(type);
    Engine::Runtime::Current().DontDestroyOnLoad(*holder);
    return created;
}

void WarnGone(const std::string& fullName) {
    Engine::Debug::LogWarning("[Singleton] Instance '" + fullName + "' already destroyed. Returning null.");
}

} // namespace Tarnix::Utilities::Detail
