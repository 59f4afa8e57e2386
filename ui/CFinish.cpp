/*
 * Ties the finish area's references to stored content and, at creation, gathers the bodies under
 * pigTr.
 */
#include "ui/CFinish.h"

#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_SERIALIZABLE(Engine::Ref<Engine::Transform>, Engine::Ref<Engine::Collider>);
ENGINE_REGISTER(Quarvin::Ostrand::Components::CFinish);

namespace Quarvin::Ostrand::Components {

void CFinish::Describe(Engine::TypeBuilder<CFinish>& type) {
    // pigRbs is left out because creation rebuilds it from pigTr.
    type.Field("barrierL", &CFinish::barrierL)
        .Field("barrierR", &CFinish::barrierR)
        .Field("goalContainer", &CFinish::goalContainer)
        .Field("coll", &CFinish::coll)
        .Field("pigTr", &CFinish::pigTr)
        .Field("pigJumpTr", &CFinish::pigJumpTr);
}

void CFinish::OnComponentCreation() {
    // Cleared before the null test, so a finish without pigTr ends with an empty list and a
    // repeated creation lists no body twice.
    pigRbs.clear();
    if (!pigTr) return;
    for (Engine::Rigidbody* body : pigTr->gameObject().GetComponentsInChildren<Engine::Rigidbody>(true))
        pigRbs.emplace_back(body);
}

} // namespace Quarvin::Ostrand::Components
