/*
 * Registers the data-free record that the example systems only test for.
 */
#include "framework/ecs/Examples/CExampleComponent3.h"

ENGINE_REGISTER(Tarnix::Examples::Components::CExampleComponent3);
