/*
 * Registers the bar view and the UI reference types that its described fields use.
 */
#include "game/battle/CHealthBarView.h"

#include "engine/assets/Serialization.h"

ENGINE_SERIALIZABLE(Engine::Ref<Engine::Image>, Engine::Ref<Engine::Text>, Engine::Ref<Engine::RectTransform>,
                    Engine::Ref<Engine::CanvasGroup>);
ENGINE_REGISTER(Quarvin::Ostrand::CHealthBarView);
