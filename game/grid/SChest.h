#pragma once
// The chest a cleared spot drops: its appear (from nothing, after half a second, to full size with
// an overshoot) and disappear (shrinking to a fifth, then switched off, not destroyed) on its two
// commands. The end of the gameplay stops a waiting or growing appear where it stands; a disappear
// already running goes on. The chest remembers the money text of the open game screen's stats
// panel; without an open game screen it remembers none and says so.
#include "framework/ecs/OnComponentSystem.h"
#include "game/grid/CChest.h"
#include "game/grid/Fwd.h"

#include <functional>

namespace Quarvin::Pavrel::Systems {

class SChest final : public Tarnix::Core::OnComponentSystem<Components::CChest> {
    ENGINE_TYPE(SChest, Tarnix::Core::OnComponentSystem<Components::CChest>)
public:
    SChest() = default;

    using CChest = Components::CChest;

    // onC is not called: nothing waits for the appear.
    void ScaleUpAnim(CChest& c, const std::function<void()>& onC);
    void ScaleDownAnim(CChest& c);
    void KillTweens(CChest& c);

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(CChest& c) override;

private:
    Engine::Ref<Ostrand::AppManagers::MData> _data;
    Engine::Ref<Ostrand::AppManagers::MConfig> _config;
    Engine::Ref<Ostrand::AppManagers::MGame> _mGame;
    Engine::Ref<Quarvin::Gui::MGui> _mGui;
    Engine::Ref<Ostrand::AppManagers::MInput> _input;
    Engine::Ref<Ostrand::AppManagers::MWorld> _mWorld;
    Engine::Ref<Ostrand::AppManagers::MCamera> _camera;
    Engine::Ref<Selvane::Common::Modules::Pool::MPool> _pool;
    Engine::Ref<Ostrand::AppManagers::MVibrations> _vibro;
    Engine::Ref<Ostrand::EconomyConfig> _economy;
    Engine::Ref<Ostrand::_Scripts::_Managers::MGridHelper> gridHelper;
    Engine::Ref<Ostrand::_Scripts::_Managers::MEconomyHelper> eh;
    Engine::Ref<Ostrand::DataContainers::CLevelData> lvl;
    Engine::Ref<Components::CPlayer> player;
};

} // namespace Quarvin::Pavrel::Systems
