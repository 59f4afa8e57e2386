/*
 * Takes one message from its text to its destruction along one of two paths, chosen by Animated().
 * On the animated path this code only sets triggers, and Kill is registered by name in Describe so
 * that a clip can call it; otherwise the timer or Hide calls Kill directly.
 */
#include "gui/Controllers/Elements/MessageElement.h"

#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "framework/studio/MonoBehaviourExtensions.h"

ENGINE_REGISTER(Quarvin::Gui::Controllers::Elements::MessageElement);

namespace Quarvin::Gui::Controllers::Elements {

void MessageElement::Describe(Engine::TypeBuilder<MessageElement>& type) {
    type.Field("_messageText", &MessageElement::_messageText)
        .Field("_animator", &MessageElement::_animator)
        .Method("Kill", &MessageElement::Kill);
}

bool MessageElement::Animated() const {
    const Engine::Animator* animator = _animator.TryGet();
    return Engine::QualitySettings::GetQualityLevel() != 0 && animator && animator->controller;
}

void MessageElement::Init(const std::string& text, float time, std::optional<Engine::Color> color) {
    if (Engine::Text* label = _messageText.TryGet()) {
        label->text(text);
        if (color) label->color(*color);
    }
    if (!Animated()) {
        MonoBehaviourExtensions::StartBehaviourTimer(this, time, false, true, [this] { Kill(); });
        return;
    }
    // Animated() has just shown that _animator is present; the timer's callback runs later, so it
    // looks the animator up again.
    _animator->SetTrigger("show");
    MonoBehaviourExtensions::StartBehaviourTimer(this, time, false, true, [this] {
        if (Engine::Animator* animator = _animator.TryGet()) animator->SetTrigger("hide");
    });
}

void MessageElement::Hide() {
    if (_isHiding) return;
    // Only Hide sets this flag, so a message whose time has run out can still be hidden quickly.
    _isHiding = true;
    if (Animated())
        _animator->SetTrigger("quick_hide");
    else
        Kill();
}

void MessageElement::Kill() {
    Destroy(&gameObject());
}

} // namespace Quarvin::Gui::Controllers::Elements
