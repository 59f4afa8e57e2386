#include "framework/ecs/Singleton.h"

namespace Tarnix::Utilities::Detail {

std::shared_ptr<const void> CurrentRun() {
    static std::weak_ptr<const void> run;
    if (auto live = run.lock()) return live;
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (!runtime) return nullptr;
    // The engine drops its phase hooks when it ends, and the token with them.
    auto token = std::make_shared<int>(0);
    runtime->AddPhaseHook(Engine::FramePhase::Render, [token] {});
    run = token;
    return token;
}

} // namespace Tarnix::Utilities::Detail
