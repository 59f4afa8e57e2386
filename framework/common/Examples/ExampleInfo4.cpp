/*
 * Registers ExampleInfo4 with the engine; its members are defined in the header.
 */
#include "framework/common/Examples/ExampleInfo4.h"

ENGINE_REGISTER(Selvane::Common::InfoSystems::Example::ExampleInfo4);
