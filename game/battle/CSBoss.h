#pragma once
// The boss system: it only keeps the saved data it awaited; bosses fight as ordinary tanks.
#include "app/AppManagers/MData.h"
#include "framework/ecs/OnComponentSystem.h"
#include "game/battle/CBoss.h"

namespace Quarvin::Pavrel::Systems {

class CSBoss final : public Tarnix::Core::OnComponentSystem<Components::CBoss> {
    ENGINE_TYPE(CSBoss, Tarnix::Core::OnComponentSystem<Components::CBoss>)
public:
    CSBoss() = default;

protected:
    Engine::Task<> OnSystemEnable() override;

private:
    Engine::Ref<Ostrand::AppManagers::MData> _data;
};

} // namespace Quarvin::Pavrel::Systems
