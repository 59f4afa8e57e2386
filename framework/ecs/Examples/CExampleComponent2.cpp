/*
 * Registers the counter record; its reset on enable stays inline in the header.
 */
#include "framework/ecs/Examples/CExampleComponent2.h"

ENGINE_REGISTER(Tarnix::Examples::Components::CExampleComponent2);
