#pragma once
// The base of every system: a behaviour in the system catalogue (one per class) with an
// asynchronous start-up that runs at each enable and is ticked only once that start-up is done.
//   creation -> catalogued, tags read; enable -> Initialization (awaits OnSystemEnable; a disable
//   while it waits ends it with a cancellation once OnSystemEnable has finished) -> Initialized;
//   disable -> the start-up cancelled, LifetimeDisposables cleared, OnSystemDisable.
// The engine's hooks belong to the framework: a system class that declares one is reported when
// the system is created (a base constructor cannot tell the concrete class in C++).
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/ecs/Fwd.h"

#include <string>
#include <vector>

namespace Tarnix::Core {

class BaseSystem : public Engine::Behaviour {
    ENGINE_TYPE(BaseSystem, Engine::Behaviour)
public:
    // The class's SystemTags, each once.
    const std::vector<std::string>& Tags() const { return _tags; }
    // True once the current start-up has finished.
    const Engine::IReadOnlyReactiveProperty<bool>& Initialized() const { return _initialized; }

    // Adds every registered system class marked RegisterAutomatically to the systems container's
    // object, unless that class is catalogued already. Run once, after the first scene has loaded.
    static void CreateAutomaticSystems();

protected:
    BaseSystem() = default;

    Engine::CompositeDisposable LifetimeDisposables;
    Engine::ReactiveProperty<bool> _initialized{false};

    void Awake() override;
    void Start() final;
    void OnEnable() override;
    // The start-up: not initialised, OnSystemEnable awaited, the token checked, initialised.
    virtual Engine::Task<> Initialization(Engine::CancellationToken cancellationToken);
    void OnDisable() override;
    void OnDestroy() final;

    // The system's own start-up (awaiting its managers); the default finishes at once.
    virtual Engine::Task<> OnSystemEnable();
    // Runs on disable, after LifetimeDisposables has been cleared.
    virtual void OnSystemDisable() {}
    // Per-frame, physics-step and late-frame work, called only while initialised.
    virtual void OnSystemUpdate() {}
    virtual void OnSystemFixedUpdate() {}
    virtual void OnSystemLateUpdate() {}

    // The first steps of every start-up: not initialised, OnSystemEnable awaited, then
    // OperationCanceledException when the system was disabled meanwhile.
    Engine::Task<> BeginInitialization(Engine::CancellationToken cancellationToken);

private:
    void Update() final;
    void FixedUpdate() final;
    void LateUpdate() final;
    Engine::Task<> RunStartUp(Engine::CancellationToken cancellationToken);
    // Reports each RequireAnotherSystems class that is not catalogued and enabled.
    void CheckForDependentSystems() const;

    std::vector<std::string> _tags;
    Engine::CancellationTokenSource _initializationCT;
};

} // namespace Tarnix::Core
