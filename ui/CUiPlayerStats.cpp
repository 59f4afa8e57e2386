/*
 * Ties the panel's labels and two heights to stored content, which can thus replace the default
 * heights, and caches its rect transform at creation.
 */
#include "ui/CUiPlayerStats.h"

#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"

ENGINE_SERIALIZABLE(Engine::Ref<Engine::Text>);
ENGINE_REGISTER(CUiPlayerStats);

void CUiPlayerStats::Describe(Engine::TypeBuilder<CUiPlayerStats>& type) {
    type.Field("moneyText", &CUiPlayerStats::moneyText)
        .Field("powerText", &CUiPlayerStats::powerText)
        .Field("startYPos", &CUiPlayerStats::startYPos)
        .Field("runYPos", &CUiPlayerStats::runYPos);
}

void CUiPlayerStats::OnComponentCreation() {
    tr = GetComponent<Engine::RectTransform>();
}
