#pragma once
// The battle logic of every tank of both sides. This part holds the tank's five tweened effects:
// the idle bob of the body, the appear bounce, the barrel's recoil, the punch of a hit taken and
// the scrolling of a player tank's tracks while the column drives.
#include "framework/ecs/OnComponentSystem.h"
#include "game/battle/CPlayer.h"
#include "game/grid/CTank.h"

namespace Quarvin::Pavrel::Systems {

class STank final : public Tarnix::Core::OnComponentSystem<Components::CTank> {
    ENGINE_TYPE(STank, Tarnix::Core::OnComponentSystem<Components::CTank>)
public:
    STank() = default;

    // ---- Animation. Each kill leaves what a tween has applied so far (the tweens are blendable).
    // (Re)starts the endless bob of the body, after a random delay from the tank's settings.
    void SetTankMoveAnimation(Components::CTank& t);
    // Pauses the bob and plays a squash then a stretch of the body scaled by mult; a bounce
    // already running goes on beside it. The bob resumes when the bounce ends.
    void OnLvlUpBounceAnimation(Components::CTank& t, float mult);
    // The barrel's recoil: 0.1 s out and 0.1 s back; a recoil still running is cut where it stands.
    void DoBarrelSquash(Components::CTank& t);
    // Pauses the bob and the bounce, takes the previous punch back and punches the body's scale;
    // both resume when the punch ends.
    void OnHitBounceAnimation(Components::CTank& t);
    // For a player tank: every frame in which the column may move, the track material's offset
    // follows the game's time. Other tanks get nothing.
    void SetOffsetMaterialSub(Components::CTank& tank, float scrollSpeed);

    // The column of the current level, refreshed at each registration.
    Engine::Ref<Components::CPlayer> player;
};

} // namespace Quarvin::Pavrel::Systems
