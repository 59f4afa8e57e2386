/*
 * Declares a component that pairs described scene references and a start count with two
 * collections, Units and spotsDic, that are not described.
 */
#pragma once
// The crowd of the unused recruit mode; nothing in the game reads it.
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/rx/ReactiveCollection.h"
#include "framework/ecs/EntityComponent.h"

#include <map>

namespace Quarvin::Pavrel::Components {

// A forward declaration is enough here, because the header names CRecruit only inside a Ref;
// CCrowd.cpp includes the full type.
class CRecruit;

class CCrowd final : public Tarnix::Core::EntityComponent<CCrowd> {
    ENGINE_TYPE(CCrowd, Tarnix::Core::EntityComponent<CCrowd>)
public:
    CCrowd() = default;
    static void Describe(Engine::TypeBuilder<CCrowd>& type);

    int startUnitsCount = 0;
    Engine::Ref<Engine::Transform> recruitsContainer;
    Engine::Ref<Engine::Transform> spotsContainer;
    Engine::Ref<Engine::Collider> actionCollider;
    Engine::ReactiveCollection<Engine::Ref<CRecruit>> Units;
    std::map<int, bool> spotsDic;
};

} // namespace Quarvin::Pavrel::Components
