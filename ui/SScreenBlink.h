#pragma once
// Flashes a screen blink's image in one of its three colours and fades it out over the record's
// fadeGoldTime, whatever the colour. A blink in progress is never interrupted or restarted: a
// Blink while it fades returns at once, before the colour is even looked at. Nothing in the game
// calls Blink yet; the system stands ready once its managers are there.
#include "framework/ecs/OnComponentSystem.h"
#include "game/grid/Fwd.h"
#include "ui/EScreenBlink.h"
#include "ui/СScreenBlink.h"

namespace Quarvin::Ostrand::_Scripts::_Managers {
class MParticles;
}

namespace Quarvin::Ostrand::Systems {

class SScreenBlink final : public Tarnix::Core::OnComponentSystem<Components::СScreenBlink> {
    ENGINE_TYPE(SScreenBlink, Tarnix::Core::OnComponentSystem<Components::СScreenBlink>)
public:
    SScreenBlink() = default;

    // Shows the image at once in the colour of `type` (its own opacity included) and fades it to
    // transparent. A type outside gold, green and red throws ArgumentOutOfRangeException on an idle
    // blink.
    void Blink(Components::EScreenBlink type, Components::СScreenBlink& b);

protected:
    Engine::Task<> OnSystemEnable() override;

private:
    Engine::Ref<AppManagers::MData> _data;
    Engine::Ref<AppManagers::MGame> _mGame;
    Engine::Ref<AppManagers::MConfig> _config;
    Engine::Ref<Configs::CoreConfig> _core;
    Engine::Ref<AppManagers::MCamera> _camera;
    Engine::Ref<AppManagers::MInput> _input;
    Engine::Ref<AppManagers::MWorld> _mWorld;
    Engine::Ref<Selvane::Common::Modules::Pool::MPool> _pool;
    Engine::Ref<AppManagers::MVibrations> _vibro;
    Engine::Ref<_Scripts::_Managers::MParticles> _particles;
    Engine::Ref<_Scripts::_Managers::MGridHelper> gridHelper;
    Engine::Ref<_Scripts::_Managers::MEconomyHelper> economyHelper;
};

} // namespace Quarvin::Ostrand::Systems
