/*
 * Activates or deactivates the whole game object, so its children go with it.
 */
#include "ui/Tutorial.h"

#include "engine/core/GameObject.h"

ENGINE_REGISTER(Quarvin::Ostrand::Tutorial);

namespace Quarvin::Ostrand {

void Tutorial::Show() {
    gameObject().SetActive(true);
}

void Tutorial::Hide() {
    gameObject().SetActive(false);
}

} // namespace Quarvin::Ostrand
