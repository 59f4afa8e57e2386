/*
 * Registers the two content vector records with the engine.
 */
#include "framework/common/SerializableVector2.h"
#include "framework/common/SerializableVector3.h"

ENGINE_REGISTER(Selvane::Common::Misc::SerializableVector2);
ENGINE_REGISTER(Selvane::Common::Misc::SerializableVector3);
