#pragma once
// One cell of the merge grid. Its Level is the one truth of what stands on it: 0 is empty, and
// every change of it rebuilds the cell's tank.
#include "app/DataContainers/ESpawnContext.h"
#include "app/DataContainers/ETankType.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/ecs/EntityComponent.h"

namespace Quarvin::Pavrel::Components {

class CItem;
class CTank;

class CCell final : public Tarnix::Core::EntityComponent<CCell> {
    ENGINE_TYPE(CCell, Tarnix::Core::EntityComponent<CCell>)
public:
    CCell() = default;
    static void Describe(Engine::TypeBuilder<CCell>& type) {
        type.Field("canMergeRenderer", &CCell::canMergeRenderer)
            .Field("selectedRenderer", &CCell::selectedRenderer)
            .Field("highlightRenderer", &CCell::highlightRenderer)
            .Field("container", &CCell::container);
    }

    Engine::Ref<Engine::Transform> tr; // cached at creation
    Ostrand::DataContainers::ETankType type = Ostrand::DataContainers::ETankType::ot;
    Ostrand::DataContainers::ESpawnContext spawnContext = Ostrand::DataContainers::ESpawnContext::none;
    int id = 0; // index in the grid's cell list, given when the grid is created
    Engine::ReactiveProperty<bool> reserved{false}; // the landing cell of a chest tank on its way
    Engine::ReactiveProperty<int> Level{0};
    Engine::Ref<CItem> item;
    Engine::Ref<CTank> tank;
    Engine::Ref<Engine::Renderer> canMergeRenderer;
    Engine::Ref<Engine::Renderer> selectedRenderer;
    Engine::Ref<Engine::Renderer> highlightRenderer;
    Engine::Ref<Engine::Transform> container; // parent of the cell's tank object

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Pavrel::Components
