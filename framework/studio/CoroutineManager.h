#pragma once
// The routine host: one behaviour on the persistent object "CoroutineManager [DontDestroyOnLoad]",
// created once after the first scene has loaded. Its routines outlive the objects whose code they
// step, so a routine must check its own handles; they stop when the host goes (at shut-down).
#include "engine/core/Component.h"
#include "framework/studio/ICoroutineManager.h"

namespace Quarvin::Utils {

class CoroutineManager final : public Engine::Behaviour, public ICoroutineManager {
    ENGINE_TYPE(CoroutineManager, Engine::Behaviour)
public:
    CoroutineManager() = default;

    // Creates the persistent host. Run once by the application after its first scene has loaded.
    static void Init();
    // The host, or null before Init and after shut-down.
    static ICoroutineManager* Instance() { return _instance.TryGet(); }

    Engine::RoutineHandle Run(Engine::Routine routine) override;
    void Stop(const Engine::RoutineHandle& routine) override;

private:
    inline static Engine::Ref<CoroutineManager> _instance;
};

} // namespace Quarvin::Utils
