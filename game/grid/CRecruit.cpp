/*
 * Registers the recruit component, describes its fields by name and caches its transform on
 * creation.
 */
#include "game/grid/CRecruit.h"

#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"

// CRecruit refers to its own type through closestEnemy, so that Ref is declared serializable too.
ENGINE_SERIALIZABLE(Engine::Ref<Engine::Animator>, Engine::Ref<Quarvin::Pavrel::Components::CRecruit>);
ENGINE_REGISTER(Quarvin::Pavrel::Components::CRecruit);

namespace Quarvin::Pavrel::Components {

// tr is not described, because OnComponentCreation fills it.
void CRecruit::Describe(Engine::TypeBuilder<CRecruit>& type) {
    type.Field("ready", &CRecruit::ready)
        .Field("fxRender", &CRecruit::fxRender)
        .Field("anim", &CRecruit::anim)
        .Field("closestEnemy", &CRecruit::closestEnemy)
        .Field("distance", &CRecruit::distance)
        .Field("spotKey", &CRecruit::spotKey);
}

void CRecruit::OnComponentCreation() {
    tr = &transform();
}

} // namespace Quarvin::Pavrel::Components
