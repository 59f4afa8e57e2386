/*
 * Registers CEquip and makes its slot list's type serializable.
 */
#include "game/grid/CEquip.h"

#include "engine/assets/Serialization.h"

ENGINE_SERIALIZABLE(std::vector<Engine::Ref<Engine::Transform>>);
ENGINE_REGISTER(Quarvin::Pavrel::Components::CEquip);
