/*
 * Registers ExampleInfo5 with the engine; its members are defined in the header.
 */
#include "framework/common/Examples/ExampleInfo5.h"

ENGINE_REGISTER(Selvane::Common::InfoSystems::Example::ExampleInfo5);
