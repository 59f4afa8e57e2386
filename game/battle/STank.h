#pragma once
// The battle logic of every tank of both sides. When the column stops at a spot every tank waits
// a random moment, then looks each frame for a random tank of the other side within its range;
// a target taken is aimed at every frame and fired on at the tank's cadence until it dies. A hit
// costs the column's shared pool (player tank) or the enemy's own hit points and pays money with
// a rising number (enemy tank); a tank whose hit points reach zero leaves the battle's lists and
// explodes. On Fight every enemy gets hit points and a per-shot damage made from the player's
// power and record. The tank's five tweened effects (idle bob, appear bounce, recoil, hit punch,
// track scroll) are in STankAnimation.cpp.
//
// Clocks: the start delay, the first-shot delay and the cadence run on real time (the time scale
// does not slow them); the cooldown counts down the frames' game time. A target whose object is
// destroyed (merged away during the fight) counts as none: it is cleared and the search resumes.
#include "engine/core/Math.h"
#include "framework/ecs/OnComponentSystem.h"
#include "game/battle/CBattleContainer.h"
#include "game/battle/CPlayer.h"
#include "game/grid/CTank.h"

#include <vector>

namespace Quarvin::Ostrand {
namespace AppManagers {
class MCamera;
class MConfig;
class MData;
class MGame;
class MInput;
class MVibrations;
class MWorld;
} // namespace AppManagers
namespace Configs {
class CoreConfig;
class DynamicDifficultyConfig;
class LevelsConfig;
} // namespace Configs
namespace DataContainers {
class CLevelData;
enum class EBullet : std::int32_t;
} // namespace DataContainers
namespace _Scripts::_Managers {
class MEconomyHelper;
class MGridHelper;
class MParticles;
} // namespace _Scripts::_Managers
} // namespace Quarvin::Ostrand
namespace Selvane::Common::Modules::Pool {
class MPool;
}
namespace Engine {
class AnimationCurve;
}

namespace Quarvin::Pavrel::Systems {

class STank final : public Tarnix::Core::OnComponentSystem<Components::CTank> {
    ENGINE_TYPE(STank, Tarnix::Core::OnComponentSystem<Components::CTank>)
public:
    STank() = default;

    // ---- The fight.
    // The column stands within stopDistance of its nearest spot.
    bool IsOnSpot(const Components::CPlayer& p) const;
    // The random start delay, then the search every frame without a target, until the column leaves.
    void AttackSub(Components::CTank& t);
    // One search: a random opposing tank within range, or none. No opposing tank at all ends
    // every handle of the tank (search, bob and track scroll too).
    void FindTargets(Components::CTank& t, Components::CBattleContainer& bc);
    void LookAtTargetSub(Components::CTank& t);
    // One shot: the cooldown, the bullet, the muzzle effect, the recoil.
    void SetAttack(Components::CTank& t);
    void InAttackCooldown(Components::CTank& t);
    // A bullet from the game pool at the fire point, its kind set one frame later.
    void SpawnProjectile(Components::CTank& t);
    void SpawnMuzzleFx(Components::CTank& t);
    Ostrand::DataContainers::EBullet GetBulletType(const Components::CTank& t) const;
    void InitUnit(Components::CTank& t, const Ostrand::DataContainers::UnitStats& stats);
    void InitHealth(Components::CTank& t, const Ostrand::DataContainers::UnitStats& stats);
    void SetTankScale(Components::CTank& t, const Ostrand::DataContainers::UnitStats& stats);
    // Kinematic exactly when state is false.
    void SetRbState(Components::CTank& t, bool state);
    void SetStateTankLevel(Components::CTank& t, bool state);
    // Out of the spot's list (which may clear the spot), the column's and the container's.
    void RemoveFromList(Components::CTank& t, Components::CBattleContainer& bc);
    void KillAllTweens(Components::CTank& t);
    void KillLostTargetTweens(Components::CTank& t);

    // ---- Debris (STankDebris.cpp).
    // Each debris part falls free from a blast just below it, flying apart and spinning, shrinks
    // to 0.3 in 0.4 s and its collider turns into a trigger; the tank is switched off 2 s later.
    void ForceExplode(Components::CTank& t);
    // Throws the tank's own body up by deathForce from a point below it and sets it tumbling.
    void AddForceRb(Components::CTank& t);

    // ---- Enemy strength and hit money (single-precision float, in this order of operations).
    // 1 per normal place and the boss weight per boss place, over every spot.
    int GetEnemiesAmount(const std::vector<Engine::Ref<Components::CEnemySpot>>& spots) const;
    // The curve at min(level index, level count - 1).
    float CalcFromCurve(const Engine::AnimationCurve& curve) const;
    int GetBossHpCoeff(const Components::CTank& t) const;
    int GetBossDPSCoeff(const Components::CTank& t) const;
    void CalcHealthMult(Components::CTank& t);
    float CalcDynamicDifficulty() const;
    void SetHealth(Components::CTank& t, float mult);
    void SetEnemyHealth(Components::CTank& t, float mult);
    void SetEnemyDps(Components::CTank& t);
    // The hit's share of the kill money, capped so that all hits together pay at most moneyForKill.
    float CalcMoneyForHit(Components::CTank& t, const Components::CBullet& b);
    void SpawnFloatingHitText(Components::CTank& target, float val);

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

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CTank& t) override;
    void OnComponentUnregistered(Components::CTank& t) override;

private:
    void OnTarget(Components::CTank& t, Components::CTank* target);
    void OnStartAttackTarget(Components::CTank& t);
    void OnHit(Components::CTank& t, const Components::CBullet& b);
    void OnDeath(Components::CTank& t);
    void OnExplode(Components::CTank& t);
    // Moves the debris parent out of an exploding tank into the level, flings its parts
    // (ForceExplode) and removes them 2 s later.
    void ThrowDebris(Components::CTank& t);
    void OnFloatingHit(Components::CTank& t, float money);
    void PlayAppearBounce(Components::CTank& t);
    // The opposing tanks of t's side (throws for a side that has none).
    const Engine::ReactiveCollection<Engine::Ref<Components::CTank>>&
    Opposing(const Components::CTank& t, const Components::CBattleContainer& bc) const;

    Engine::Ref<Ostrand::AppManagers::MData> _data;
    Engine::Ref<Ostrand::AppManagers::MGame> _mGame;
    Engine::Ref<Ostrand::AppManagers::MConfig> _config;
    Engine::Ref<Ostrand::Configs::CoreConfig> _core;
    Engine::Ref<Ostrand::AppManagers::MCamera> _camera;
    Engine::Ref<Ostrand::AppManagers::MInput> _input;
    Engine::Ref<Ostrand::AppManagers::MWorld> _mWorld;
    Engine::Ref<Selvane::Common::Modules::Pool::MPool> _pool;
    Engine::Ref<Ostrand::AppManagers::MVibrations> _vibro;
    Engine::Ref<Ostrand::_Scripts::_Managers::MParticles> _mParticles;
    Engine::Ref<Ostrand::_Scripts::_Managers::MGridHelper> gridHelper;
    Engine::Ref<Ostrand::_Scripts::_Managers::MEconomyHelper> economyHelper;
    Engine::Ref<Ostrand::Configs::DynamicDifficultyConfig> ddConfig;
    Engine::Ref<Ostrand::Configs::LevelsConfig> _lvlConfig;

    // From the latest registration.
    Engine::Ref<Ostrand::DataContainers::CLevelData> lvl;
    Engine::Ref<Components::CBattleContainer> bc;
    std::vector<Engine::Ref<Components::CTank>> _candidates; // reused by every search
};

} // namespace Quarvin::Pavrel::Systems
