#pragma once
// Every shot of either side: the bullet flies on its arc towards its target (following it while
// the target's object exists), is dressed for its side and kind, hits one tank of the other side
// that it touches (ot) or every live one around it (aoe), raises its hit effect and is retired.
// An aoe bullet that lands without touching anything explodes on the floor and hits around it.
// A retired bullet goes back to the game pool it came from (a bullet made otherwise is switched
// off); it dies once, whatever comes after.
#include "app/DataContainers/EBullet.h"
#include "app/DataContainers/ESide.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/ecs/OnComponentSystem.h"
#include "game/battle/CBullet.h"
#include "game/battle/CPlayer.h"

#include <array>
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
}
namespace DataContainers {
class CLevelData;
}
namespace _Scripts::_Managers {
class MParticles;
}
} // namespace Quarvin::Ostrand
namespace Selvane::Common::Modules::Pool {
class MPool;
}

namespace Quarvin::Pavrel::Systems {

class SBullet final : public Tarnix::Core::OnComponentSystem<Components::CBullet> {
    ENGINE_TYPE(SBullet, Tarnix::Core::OnComponentSystem<Components::CBullet>)
public:
    SBullet() = default;

    // Starts the flight: its first step runs now, the next ones one per frame.
    void FindTarget(Components::CBullet& b);
    // A trigger contact: a tank of the other side on the layer "tank" is hit (or all around, for
    // aoe), then the bullet dies; kind none only marks the hit and flies on.
    void OnTEnter(Engine::Collider& otherColl, Components::CBullet& b);
    void HitTankExecute(Components::CBullet& b, Components::CTank& tank);
    // Every live tank of the other side with a "tank" collider within aoeRadius, once per collider.
    void HitInRadius(Components::CBullet& b);
    // The hit effect (or the landing of an aoe bullet), out of the level's bullets, retired.
    void Die(Components::CBullet& b);
    void DoSpecialOnDeath(Components::CBullet& b);
    void AoeExplosion(Components::CBullet& b);
    // The look's material and the trail's colours by side and kind; null where there is none.
    Engine::Material* GetBulletMat(Components::CBullet& b, Ostrand::DataContainers::ESide side,
                                   Ostrand::DataContainers::EBullet type);
    const Engine::Gradient* GetColorGradient(Components::CBullet& b, Ostrand::DataContainers::ESide side,
                                             Ostrand::DataContainers::EBullet type);
    // Ends the contacts (and the unused tweens).
    void KillAllTweens(Components::CBullet& b);

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CBullet& b) override;
    void OnComponentUnregistered(Components::CBullet& b) override;
    void OnSystemUpdate() override;
    void OnSystemLateUpdate() override;

private:
    // The registration's work: into the level's bullets, the flight's first step, the contacts.
    void Begin(Components::CBullet& b);
    struct Flight {
        Engine::Ref<Components::CBullet> bullet;
        Engine::Vector3 start;
        float t = 0;
        bool over = false;
        bool contacts = true; // its contacts are taken up
        Ostrand::DataContainers::EBullet dressed = Ostrand::DataContainers::EBullet::bulletOt;
        // The next step's point, as the last step faced it, for the target position then.
        bool aheadValid = false;
        Engine::Vector3 ahead{0};
        Engine::Vector3 aheadTarget{0};
    };
    // One step of the flight, its clock then advanced by dt; false once the flight is over.
    bool Step(Flight& flight, float dt);
    Engine::Vector3 PointAt(const Components::CBullet& b, const Engine::Vector3& start, float t) const;
    // At the world position, its forward along `facing` (kept as it is for a zero facing).
    void Place(Engine::Transform& tr, const Engine::Vector3& position, const Engine::Vector3& facing);
    void WatchContacts(Components::CBullet& b);
    // The bullet's flight takes no more contacts.
    void StopContacts(Components::CBullet& b);
    // The flight in progress of the bullet, or null.
    const Flight* FlightOf(const Components::CBullet& b) const;
    // Shows only the look of kind k, in the side's colours.
    void Dress(Components::CBullet& b, Ostrand::DataContainers::EBullet k);
    void Retire(Components::CBullet& b);

    Engine::Ref<Ostrand::AppManagers::MData> _data;
    Engine::Ref<Ostrand::AppManagers::MConfig> _config;
    Engine::Ref<Ostrand::Configs::CoreConfig> _core;
    Engine::Ref<Ostrand::AppManagers::MGame> _mGame;
    Engine::Ref<Ostrand::AppManagers::MInput> _input;
    Engine::Ref<Ostrand::AppManagers::MWorld> _mWorld;
    Engine::Ref<Ostrand::AppManagers::MCamera> _camera;
    Engine::Ref<Selvane::Common::Modules::Pool::MPool> _pool;
    Engine::Ref<Ostrand::_Scripts::_Managers::MParticles> _mParticles;
    Engine::Ref<Ostrand::AppManagers::MVibrations> _vibro;

    // From the latest registration.
    Engine::Ref<Ostrand::DataContainers::CLevelData> lvl;
    Engine::Ref<Components::CPlayer> player;

    int _tankLayer = -1; // the layer "tank", looked up at start-up
    int _tankMask = 0;
    std::vector<Flight> _flights; // in the order they began
    // Registered, to begin in this late frame.
    std::vector<Engine::Ref<Components::CBullet>> _pending, _begun;
    const Engine::Transform* _parentOf = nullptr; // whose placement _parentPose holds, this frame
    Engine::Pose _parentPose;
    Engine::Quaternion _parentInverse{1, 0, 0, 0};
    std::array<Engine::Ref<Engine::Collider>, 50> _overlaps;
};

} // namespace Quarvin::Pavrel::Systems
