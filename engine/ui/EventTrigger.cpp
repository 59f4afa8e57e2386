#include "engine/ui/EventTrigger.h"

namespace Engine {

ENGINE_REGISTER(EventTrigger);

} // namespace Engine
