#pragma once
// The screen blink's record: an image that flashes in one of three colours and fades out. The
// class name begins with the Cyrillic capital Es (U+0421), as the game's content names it; a
// Latin "CScreenBlink" would be another, unrelated class.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/ecs/EntityComponent.h"

namespace Quarvin::Ostrand::Components {

class СScreenBlink final : public Tarnix::Core::EntityComponent<СScreenBlink> {
    ENGINE_TYPE(СScreenBlink, Tarnix::Core::EntityComponent<СScreenBlink>)
public:
    static void Describe(Engine::TypeBuilder<СScreenBlink>& type);

    СScreenBlink() = default;

    float fadeGoldTime = 0; // seconds of every blink's fade, whatever its colour
    float fadeRedTime = 0;
    float fadeGreenTime = 0;
    Engine::Ref<Engine::Image> blinkImage;
    Engine::Color tmpColor{0, 0, 0, 0}; // the current blink's colour
    Engine::Color gold{0, 0, 0, 0};
    Engine::Color green{0, 0, 0, 0};
    Engine::Color red{0, 0, 0, 0};
    bool isFading = false;
    Engine::Tween blinkImageTween;
};

} // namespace Quarvin::Ostrand::Components
