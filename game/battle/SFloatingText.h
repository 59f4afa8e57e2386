#pragma once
// Animates a hit's money text: a quick punch, then a second punch while it drifts up and to a
// random side, a fade, and it is emptied and switched off (it is not handed back to the pool).
// Its tweens run on game time with the tween library's default ease.
#include "framework/ecs/OnComponentSystem.h"
#include "game/battle/CFloatingText.h"

namespace Quarvin::Pavrel::Systems {

class SFloatingText final : public Tarnix::Core::OnComponentSystem<Components::CFloatingText> {
    ENGINE_TYPE(SFloatingText, Tarnix::Core::OnComponentSystem<Components::CFloatingText>)
public:
    SFloatingText() = default;

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CFloatingText& t) override;
    void OnComponentUnregistered(Components::CFloatingText& t) override;
};

} // namespace Quarvin::Pavrel::Systems
