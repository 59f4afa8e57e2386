#pragma once
// Brings the game scene from its start to the first round: starts the analytics client when
// created, then, from its first frame on, awaits every manager's registration and every system's
// start-up, loads the first level when levels load before the round (a failing load is logged
// and start-up goes on without it), reports AppInitialized (the loader then fades out), fades the
// interface in at once and out over 0.5 s after 0.5 s, opens the persistent top panel and launches
// the first round. Outside debug builds it first switches multi-touch and the engine's log off;
// then it applies the quality level of the scene's quality manager, if it has one.
// When the application goes to the background it writes the saved data at once.
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/rx/ReactiveProperty.h"

namespace Quarvin::Ostrand::AppCore {

class AppCore final : public Engine::Behaviour {
    ENGINE_TYPE(AppCore, Engine::Behaviour)
public:
    AppCore() = default;

    // False until start-up is over, then true for the rest of the run (one engine Runtime).
    static Engine::ReactiveProperty<bool>& AppInitialized();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool pause) override;

private:
    static void SetAppParameters();
    static void ApplyQuality();
    Engine::Task<> StartUp();
};

} // namespace Quarvin::Ostrand::AppCore
