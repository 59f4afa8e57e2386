#pragma once
// Tells every IPoolable component of an object and of all its descendants, inactive ones
// included, in hierarchy order, that the object was handed out or taken back. The pools do not
// call these themselves.
#include "engine/core/GameObject.h"

namespace Quarvin::Gui::GuiPool {

class PoolableUtils {
public:
    PoolableUtils() = delete;

    static void NotifySpawn(Engine::GameObject& root);
    static void NotifyUnspawn(Engine::GameObject& root);
};

} // namespace Quarvin::Gui::GuiPool
