/*
 * Registers ExampleInfo3 with the engine; its members are defined in the header.
 */
#include "framework/common/Examples/ExampleInfo3.h"

ENGINE_REGISTER(Selvane::Common::InfoSystems::Example::ExampleInfo3);
