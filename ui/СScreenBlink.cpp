/*
 * Registers the blink component and names for the engine the fade times, image and colours that
 * content can set.
 */
#include "ui/СScreenBlink.h"

#include "engine/assets/Serialization.h"

ENGINE_REGISTER(Quarvin::Ostrand::Components::СScreenBlink);

namespace Quarvin::Ostrand::Components {

void СScreenBlink::Describe(Engine::TypeBuilder<СScreenBlink>& type) {
    // tmpColor, isFading and blinkImageTween are left out: they hold a running blink's state and
    // start from their defaults.
    type.Field("fadeGoldTime", &СScreenBlink::fadeGoldTime)
        .Field("fadeRedTime", &СScreenBlink::fadeRedTime)
        .Field("fadeGreenTime", &СScreenBlink::fadeGreenTime)
        .Field("blinkImage", &СScreenBlink::blinkImage)
        .Field("gold", &СScreenBlink::gold)
        .Field("green", &СScreenBlink::green)
        .Field("red", &СScreenBlink::red);
}

} // namespace Quarvin::Ostrand::Components
