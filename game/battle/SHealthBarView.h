#pragma once
// Drives the hit-point bars: the number, a fast fill that follows a change in 0.1 s and a slow
// fill that follows it 0.25 s later over 0.35 s, so a hit leaves a short trailing strip. A bar of
// side player shows the column's shared hit points; any other bar its tank's own, taking that
// tank's side when it registers. The bar listens while it is registered (its lifetime set), not
// for as long as the system lives: bars come and go with every enemy and every grid rebuild.
#include "engine/rx/ReactiveProperty.h"
#include "framework/ecs/OnComponentSystem.h"
#include "game/battle/CHealthBarView.h"
#include "game/battle/CPlayer.h"

namespace Quarvin::Ostrand {
namespace AppManagers {
class MCamera;
class MConfig;
class MGame;
class MInput;
class MWorld;
} // namespace AppManagers
namespace DataContainers {
class CLevelData;
}
} // namespace Quarvin::Ostrand

namespace Quarvin::Ostrand::Systems {

class SHealthBarView final : public Tarnix::Core::OnComponentSystem<CHealthBarView> {
    ENGINE_TYPE(SHealthBarView, Tarnix::Core::OnComponentSystem<CHealthBarView>)
public:
    SHealthBarView() = default;

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(CHealthBarView& b) override;

private:
    // Binds the bar to its source: hit points from 0 up, drawn against the maximum read at each.
    void Bind(CHealthBarView& b, const Engine::ReadOnlyReactiveProperty<float>& source,
              const Engine::ReadOnlyReactiveProperty<float>& maximum, bool column);
    static void Show(CHealthBarView& b, float v, float maximum, bool column);

    Engine::Ref<AppManagers::MCamera> _camera;
    Engine::Ref<AppManagers::MConfig> _config;
    Engine::Ref<AppManagers::MGame> _mGame;
    Engine::Ref<AppManagers::MInput> _input;
    Engine::Ref<AppManagers::MWorld> _mWorld;

    // From the latest registration.
    Engine::Ref<DataContainers::CLevelData> lvl;
    Engine::Ref<Pavrel::Components::CPlayer> player;
};

} // namespace Quarvin::Ostrand::Systems
