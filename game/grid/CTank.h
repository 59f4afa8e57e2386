#pragma once
// One tank, the player's or an enemy's: its parts, its state in the battle and its commands. The
// grid, the battle and the HUD share it; the systems drive its tween and subscription handles.
#include "app/DataContainers/ESide.h"
#include "app/DataContainers/EUnitType.h"
#include "app/DataContainers/TankAnimSettings.h"
#include "app/DataContainers/UnitStats.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "framework/ecs/EntityComponent.h"

#include <vector>

namespace Quarvin::Pavrel::Components {

class CBullet;
class CCell;
class CEnemySpot;
class CHealth;
class CTankLevel;
class CTankRenderColor;

class CTank final : public Tarnix::Core::EntityComponent<CTank> {
    ENGINE_TYPE(CTank, Tarnix::Core::EntityComponent<CTank>)
public:
    CTank() = default;
    static void Describe(Engine::TypeBuilder<CTank>& type);

    // Boss by its unit type.
    bool IsBoss() const;
    // Standing on a cell whose object still exists.
    bool IsOnCell() const;

    Engine::Ref<Engine::Transform> tr; // cached at creation
    Engine::ReactiveProperty<Engine::Ref<CTank>> target;
    Engine::Ref<Engine::Transform> bodyTr;
    Engine::Ref<Engine::Transform> barrelTr;
    Engine::Ref<Engine::Transform> explodePartsTr;
    // The debris parts' rigid bodies below explodePartsTr (inactive ones too, its own not), at creation.
    std::vector<Engine::Ref<Engine::Rigidbody>> explodePartsRbs;
    Engine::Ref<CTankRenderColor> rendColor; // found at creation
    Engine::Ref<Engine::Transform> firePoint;
    Engine::Ref<Engine::GameObject> rangeCircleView;
    float oneUnitScale = 0.2f;
    Engine::Ref<Engine::Collider> col; // cached at creation
    Engine::Ref<Engine::Collider> colForHits;
    Engine::Ref<Engine::Rigidbody> rb; // cached at creation
    Engine::ReactiveProperty<Ostrand::DataContainers::ESide> side{Ostrand::DataContainers::ESide::none};
    Engine::ReactiveProperty<Ostrand::DataContainers::EUnitType> unitType{
        Ostrand::DataContainers::EUnitType::none};
    Engine::Ref<CCell> cell;
    Engine::Ref<CHealth> health;
    Engine::ReactiveProperty<float> Dps{0.0f}; // an enemy's damage per shot
    Engine::Ref<CTankLevel> level;             // found at creation
    Engine::ReactiveProperty<Ostrand::DataContainers::UnitStats> stats;
    float moneyForKill = 0;
    float hitMoneyBuffer = 0;
    float inAttackDuration = 0;
    Engine::Ref<CEnemySpot> spot;
    float deathForce = 0;
    Engine::ReactiveCommand<> Explode;
    Engine::ReactiveProperty<bool> Squash{false};
    Engine::ReactiveCommand<> StartAttackTarget;
    Engine::ReactiveCommand<float> SpawnFloatingHit; // the money of one hit
    Engine::ReactiveCommand<Engine::Ref<CBullet>> Hit;
    Engine::ReactiveCommand<> Spawned;
    Engine::ReactiveCommand<> InstaKill;
    Engine::Sequence deathAnimSeq;
    Engine::Tween barrelSquashTween;
    Engine::Sequence dieAnimSeq;
    Engine::Sequence moveAnimSeq;
    Engine::Tween lvlUpScaleTween;
    Engine::Sequence lvlUpScaleSeq;
    Engine::Tween hitTween;
    Engine::Sequence barrelSquashSeq;
    Engine::Tween waitingNextTween;
    Engine::Tween inAttackDurationTween;
    Engine::Tween delayStartAttackTween;
    Engine::Disposable attackDisp;
    Engine::Disposable dieTargetDisp;
    Engine::Disposable findTargetDisp;
    Engine::Disposable barrelLookAtDisp;
    Engine::Disposable inAttackDurationDisp;
    Engine::Disposable trackOffsetDisp;
    Ostrand::DataContainers::TankAnimSettings animSettings;

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Pavrel::Components
