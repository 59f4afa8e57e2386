/*
 * Fills a new level's record with references found in the scene, then has the navigation mesh
 * built.
 */
#include "app/DataContainers/CLevelData.h"

#include "engine/core/GameObject.h"

ENGINE_REGISTER(Quarvin::Ostrand::DataContainers::CLevelData);

namespace Quarvin::Ostrand::DataContainers {

using namespace Pavrel::Components;

void CLevelData::Describe(Engine::TypeBuilder<CLevelData>& type) {
    // Only this reference is described to content; the others are assigned in OnComponentCreation,
    // and the reactive members are runtime state.
    type.Field("shitContainer", &CLevelData::shitContainer);
}

void CLevelData::OnComponentCreation() {
    tr = &transform();
    battleContainer = Engine::GameObject::FindObjectOfType<CBattleContainer>();
    grid = Engine::GameObject::FindObjectOfType<CBattleGrid>();
    cams = Engine::GameObject::FindObjectOfType<CCams>();
    player = Engine::GameObject::FindObjectOfType<CPlayer>();
    splineComputer = Engine::GameObject::FindObjectOfType<Engine::SplinePath>();
    // Kept last because the build can throw, by which time every reference is assigned.
    surface = Engine::GameObject::FindObjectOfType<Engine::NavMeshSurface>();
    // Without a surface this throws a missing object, which the creation hook's guard logs.
    surface->BuildNavMesh();
}

} // namespace Quarvin::Ostrand::DataContainers
