/*
 * Registers the tank's renderer record and makes its two field types serializable.
 */
#include "game/grid/CTankRenderColor.h"

#include "engine/assets/Serialization.h"

ENGINE_SERIALIZABLE(std::vector<Engine::Ref<Engine::Renderer>>, Engine::Ref<Engine::Renderer>);
ENGINE_REGISTER(Quarvin::Pavrel::Components::CTankRenderColor);
