#pragma once
// Brings a coin's flight to its end when gameplay ends, won or lost: its travel-time tween, then
// its move tween, each jumps to its end and runs its completion; a tween that is absent or over
// is left alone. Disabling the coin stops them without completion instead (CCoin).
#include "framework/ecs/OnComponentSystem.h"
#include "game/grid/Fwd.h"
#include "ui/CCoin.h"

namespace Quarvin::Ostrand::Systems {

class SCoin final : public Tarnix::Core::OnComponentSystem<Pavrel::Components::CCoin> {
    ENGINE_TYPE(SCoin, Tarnix::Core::OnComponentSystem<Pavrel::Components::CCoin>)
public:
    SCoin() = default;

    // Completes the coin's tweens (it does not kill them, whatever the name says).
    static void KillTweens(Pavrel::Components::CCoin& c);

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Pavrel::Components::CCoin& c) override;

private:
    Engine::Ref<AppManagers::MGame> _mGame;
    Engine::Ref<AppManagers::MConfig> _config;
    Engine::Ref<AppManagers::MCamera> _camera;
    Engine::Ref<AppManagers::MInput> _input;
    Engine::Ref<AppManagers::MWorld> _mWorld;
    Engine::Ref<_Scripts::_Managers::MGridHelper> gridHelper;
    Engine::Ref<_Scripts::_Managers::MEconomyHelper> economyHelper;
};

} // namespace Quarvin::Ostrand::Systems
