/*
 * Registers the boss record and makes its animator reference serializable.
 */
#include "game/battle/CBoss.h"

#include "engine/assets/Serialization.h"

ENGINE_SERIALIZABLE(Engine::Ref<Engine::Animator>);
ENGINE_REGISTER(Quarvin::Pavrel::Components::CBoss);
