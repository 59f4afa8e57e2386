/*
 * Registers the header-only command record with the engine's type system.
 */
#include "framework/ecs/Examples/CExampleComponent1.h"

ENGINE_REGISTER(Tarnix::Examples::Components::CExampleComponent1);
