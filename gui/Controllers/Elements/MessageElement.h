#pragma once
// One toast message. At a graphics quality above the lowest, Init sets the animator's "show"
// trigger and, after the message's time (real seconds), its "hide" trigger; Hide sets
// "quick_hide". The template's clips end by calling the element's Kill (a clip event), which
// destroys it. At the lowest quality, or on a template whose animator has nothing to play, there
// are no triggers: the time's end and Hide destroy the element at once.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace Quarvin::Gui::Controllers::Elements {

class MessageElement : public Engine::Behaviour {
    ENGINE_TYPE(MessageElement, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<MessageElement>& type);

    MessageElement() = default;

    // Shows `text` (in `color` when given) for `time` seconds of real time.
    void Init(const std::string& text, float time, std::optional<Engine::Color> color = std::nullopt);
    // Starts hiding quickly; a message already hiding is left alone.
    void Hide();

private:
    // Whether the hiding is animated: above the lowest quality, with something to play.
    bool Animated() const;
    void Kill();

    Engine::Ref<Engine::Text> _messageText;
    Engine::Ref<Engine::Animator> _animator;
    bool _isHiding = false;
};

} // namespace Quarvin::Gui::Controllers::Elements
