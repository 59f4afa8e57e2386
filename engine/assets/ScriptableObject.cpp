/*
 * Registers the base class of data assets as an engine type.
 */
#include "engine/assets/ScriptableObject.h"

namespace Engine {

ENGINE_REGISTER(ScriptableObject);

} // namespace Engine
