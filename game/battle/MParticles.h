#pragma once
// The game's one-shot particle effects: muzzle flashes, hits, explosions, tank deaths, the merge
// and appear bursts. Each effect is a copy of one of the effect configuration's templates, taken
// from the game pool at its place, left to play for its particle system's main duration D,
// stopped then (live particles play out) and handed back to the pool at D + 0.1 s, both on real
// time, so a paused game still clears its effects. An effect whose parent (a cell, a tank, the
// level) is destroyed first goes with it; its stop and hand-back are then skipped.
// The manager follows every level that becomes current: the hit effect of each of its bullets
// that hits (FX_HitTarget) and the merge burst of each merge (ItemMerged).
#include "app/DataContainers/CLevelData.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rx/ReactiveCollection.h"
#include "framework/common/Manager.h"
#include "game/battle/CBullet.h"

#include <vector>

namespace Quarvin::Gui {
class MGui;
}
namespace Quarvin::Ostrand::Configs {
class FXConfig;
}
namespace Quarvin::Ostrand::AppManagers {
class MConfig;
class MData;
class MGame;
class MRateUs;
class MWorld;
} // namespace Quarvin::Ostrand::AppManagers
namespace Selvane::Common::Modules::Pool {
class MPool;
}

namespace Quarvin::Ostrand::_Scripts::_Managers {

class MParticles final : public Selvane::Common::ManagersCore::Manager<MParticles> {
    ENGINE_TYPE(MParticles, Selvane::Common::ManagersCore::Manager<MParticles>)
public:
    MParticles() = default;

    // The hit effect of the bullet that entered the level's bullet list: FX_Hit for an ot
    // bullet, FX_Explosion for an aoe bullet, nothing for kind none.
    void SpawnHitFx(const Engine::CollectionAddEvent<Engine::Ref<Pavrel::Components::CBullet>>& b);

    // ---- The effects; a transform gives the place (see each line), parents are the level's root
    // unless said otherwise.
    // On the bullet's target's hit collider, at its point nearest to 0.2 above the bullet; at the
    // bullet when the target or its collider is gone.
    void FX_Hit(Pavrel::Components::CBullet& b);
    void FX_Explosion(Pavrel::Components::CBullet& b);         // at the bullet
    void FX_ExplosionFlareGun(Pavrel::Components::CBullet& b); // at the bullet
    void FX_ShotRegular(Engine::Transform& tr);                // facing along tr's forward
    void FX_ShotSplash(Engine::Transform& tr);                 // facing along tr's forward
    void FX_Explosion_Floor(Engine::Transform& tr);
    void FX_Explosion_Small_Tank(Engine::Transform& tr);
    void FX_Explosion_Big_Tank(Engine::Transform& tr);
    void FX_Explosion_Player_Tanks(Engine::Transform& tr); // 0.5 above tr, the template's rotation
    void FX_TankMerged(Engine::Transform& tr);             // FX_Merger, 0.5 above tr, under tr
    void FX_TankAppear(Engine::Transform& tr);             // the template's rotation, under tr
    void FX_NewSign(Engine::Transform& tr);                // 1.5 above tr, under tr
    void FX_NewUnit(Engine::Transform& tr);                // under tr
    void FX_DeathCoin(Engine::Transform& tr);

    // Scales the effect to its parent, stops it after its main duration and hands it back to the
    // pool 0.1 s later, both on real time.
    void StopInMainDuration(Engine::ParticleSystem& fx);
    // The start colour of every particle system on fx and below it.
    static void SetPSColors(Engine::Transform& fx, const Engine::Color& c);

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    // Follows one level's bullets and merges.
    void FollowLevel(DataContainers::CLevelData& level);
    // Plays the hit effect of every hit of the bullet.
    void Follow(Pavrel::Components::CBullet& bullet);
    // The effect template, or null: without an effect configuration (reported at start-up) or
    // without that template (reported here).
    const Engine::GameObject* Prefab(Engine::Ref<Engine::GameObject> Configs::FXConfig::*which,
                                     const char* name) const;
    // A copy of the template from the pool at the place, then its end is set.
    void Play(const Engine::GameObject& prefab, const Engine::Vector3& position,
              const Engine::Quaternion& rotation, Engine::Transform* parent);
    Engine::Transform* LevelRoot() const;
    // The running effects by slot: the delayed calls name a slot, not the effect, so that they fit
    // in place and playing an effect allocates nothing once the table has grown.
    int TakeSlot(Engine::ParticleSystem& fx);
    void StopSlot(int slot);
    void DespawnSlot(int slot);

    Engine::Ref<AppManagers::MWorld> _mWorld;
    Engine::Ref<AppManagers::MGame> game;
    Engine::Ref<AppManagers::MData> _data;
    Engine::Ref<AppManagers::MRateUs> _rateUs;
    Engine::Ref<Quarvin::Gui::MGui> _gui;
    Engine::Ref<AppManagers::MConfig> _config;
    Engine::Ref<Selvane::Common::Modules::Pool::MPool> _pool;
    Engine::Ref<DataContainers::CLevelData> lvl;

    std::vector<Engine::Ref<Pavrel::Components::CBullet>> _followed; // the bullets heard, each once
    std::vector<Engine::Ref<Engine::ParticleSystem>> _running;
    std::vector<int> _freeSlots;
};

} // namespace Quarvin::Ostrand::_Scripts::_Managers
