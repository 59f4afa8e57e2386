/*
 * Declares a system that is called for each registering item but keeps no record per item. The
 * level and the player are single references shared by the whole system and overwritten at each
 * registration, so they show what was current when the last item registered, and they are empty
 * until the first one does.
 */
#pragma once
// Keeps the current level and its player column at hand for every tank item that registers.
#include "framework/ecs/OnComponentSystem.h"
#include "game/grid/CItem.h"
#include "game/grid/Fwd.h"

namespace Quarvin::Pavrel::Systems {

class SItem final : public Tarnix::Core::OnComponentSystem<Components::CItem> {
    ENGINE_TYPE(SItem, Tarnix::Core::OnComponentSystem<Components::CItem>)
public:
    SItem() = default;

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CItem& item) override;

private:
    Engine::Ref<Ostrand::AppManagers::MData> _data;
    Engine::Ref<Ostrand::AppManagers::MConfig> _config;
    Engine::Ref<Ostrand::AppManagers::MGame> _mGame;
    Engine::Ref<Ostrand::AppManagers::MInput> _input;
    Engine::Ref<Ostrand::AppManagers::MWorld> _mWorld;
    Engine::Ref<Ostrand::AppManagers::MCamera> _camera;
    Engine::Ref<Selvane::Common::Modules::Pool::MPool> _pool;
    Engine::Ref<Ostrand::AppManagers::MVibrations> _vibro;
    Engine::Ref<Ostrand::DataContainers::CLevelData> lvl;
    Engine::Ref<Components::CPlayer> player;
};

} // namespace Quarvin::Pavrel::Systems
