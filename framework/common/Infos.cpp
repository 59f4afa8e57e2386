/*
 * Registers Infos with the engine; its members are defined in the header.
 */
#include "framework/common/Infos.h"

ENGINE_REGISTER(Selvane::Common::InfoSystems::SystemImplementation::Infos);
