/*
 * Registers the buy button and the reference types its parts use. The state is not among the
 * described fields, so a new button starts as colored.
 */
#include "game/grid/CUiBuyBtn.h"

#include "engine/assets/Serialization.h"

ENGINE_SERIALIZABLE(Engine::Ref<Engine::Button>, Engine::Ref<Engine::Text>, Engine::Ref<Engine::Image>);
ENGINE_REGISTER(CUiBuyBtn);

void CUiBuyBtn::Describe(Engine::TypeBuilder<CUiBuyBtn>& type) {
    type.Field("type", &CUiBuyBtn::type)
        .Field("btn", &CUiBuyBtn::btn)
        .Field("price", &CUiBuyBtn::price)
        .Field("bgImage", &CUiBuyBtn::bgImage)
        .Field("iconImage", &CUiBuyBtn::iconImage)
        .Field("coinImage", &CUiBuyBtn::coinImage);
}
