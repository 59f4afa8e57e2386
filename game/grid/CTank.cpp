/*
 * Registers the tank component and describes the fields set from data. On creation it looks up the
 * remaining references on its own object and among its children, and gathers the debris bodies
 * that STank::ForceExplode later throws apart.
 */
#include "game/grid/CTank.h"

#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/CHealth.h"
#include "game/grid/CCell.h"
#include "game/grid/CTankLevel.h"
#include "game/grid/CTankRenderColor.h"

ENGINE_SERIALIZABLE(Engine::Ref<Engine::Collider>, Engine::Ref<Quarvin::Pavrel::Components::CHealth>);
ENGINE_REGISTER(Quarvin::Pavrel::Components::CTank);

namespace Quarvin::Pavrel::Components {

using Ostrand::DataContainers::EUnitType;

void CTank::Describe(Engine::TypeBuilder<CTank>& type) {
    type.Field("bodyTr", &CTank::bodyTr)
        .Field("barrelTr", &CTank::barrelTr)
        .Field("explodePartsTr", &CTank::explodePartsTr)
        .Field("firePoint", &CTank::firePoint)
        .Field("rangeCircleView", &CTank::rangeCircleView)
        .Field("oneUnitScale", &CTank::oneUnitScale)
        .Field("colForHits", &CTank::colForHits)
        .Field("health", &CTank::health)
        .Field("deathForce", &CTank::deathForce)
        .Field("animSettings", &CTank::animSettings);
}

bool CTank::IsBoss() const {
    return unitType.Value() == EUnitType::Boss;
}

// The cell reference itself is the state: an empty one means the tank is not on a cell.
bool CTank::IsOnCell() const {
    return static_cast<bool>(cell);
}

void CTank::OnComponentCreation() {
    tr = &transform();
    col = GetComponent<Engine::Collider>();
    rb = GetComponent<Engine::Rigidbody>();
    level = GetComponentInChildren<CTankLevel>();
    rendColor = GetComponentInChildren<CTankRenderColor>();
    // Without a debris root the list stays empty, and ForceExplode has no parts to push.
    if (!explodePartsTr) return;
    Engine::Rigidbody* own = explodePartsTr->gameObject().GetComponent<Engine::Rigidbody>();
    // The root's own body is left out because ForceExplode shrinks each listed part to 0.3; if the
    // root shrank as well, a part directly under it would end at 0.3 * 0.3 = 0.09.
    for (Engine::Rigidbody* part : explodePartsTr->GetComponentsInChildren<Engine::Rigidbody>(true))
        if (part != own) explodePartsRbs.emplace_back(part);
}

} // namespace Quarvin::Pavrel::Components
