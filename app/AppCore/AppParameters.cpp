/*
 * Registers AppParameters with the engine; its behaviour is in the header.
 */
#include "app/AppCore/AppParameters.h"

ENGINE_REGISTER(Quarvin::Ostrand::AppCore::AppParameters);
