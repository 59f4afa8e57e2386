/*
 * Registers ExampleInfo2 with the engine; its members are defined in the header.
 */
#include "framework/common/Examples/ExampleInfo2.h"

ENGINE_REGISTER(Selvane::Common::InfoSystems::Example::ExampleInfo2);
