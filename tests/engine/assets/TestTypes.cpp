/*
 * Registers the test classes, records, enum names and container types with the engine's type
 * system, and defines the Probe hook that looks at the hierarchy.
 */
#include "TestTypes.h"

#include "engine/assets/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace AssetsTest {

void Probe::Awake() {
    // Taken from the root, so a nested probe notes the root's child count, not its own.
    childrenSeenInAwake = transform().root()->childCount();
    Journal().push_back(label + ".Awake");
}

ENGINE_REGISTER(Stats);
ENGINE_REGISTER(Cell);
ENGINE_REGISTER(Grid);
ENGINE_REGISTER(TurretConfig);
ENGINE_REGISTER(Probe);
ENGINE_REGISTER(Barrel);
ENGINE_REGISTER(Pivot);
ENGINE_ENUM_NAMES(Kind, {"ot", Kind::ot}, {"aoe", Kind::aoe}, {"none", Kind::none});
ENGINE_SERIALIZABLE(std::vector<Stats>, std::vector<Cell>, std::map<Kind, float>,
                    std::map<std::string, Stats>, Engine::ReactiveProperty<int>, Engine::Ref<Barrel>,
                    Engine::Ref<TurretConfig>);

} // namespace AssetsTest
