/*
 * Sends alerts, warnings and messages through ShowText, which adds an element, hides surplus old
 * ones and restarts the column's glide. The connection indicator is separate and depends on a
 * count of open requests. StopRoutines is the teardown shared by disabling, disposing and
 * destroying; it can run repeatedly because it empties the tween members it kills.
 */
#include "gui/Controllers/ScreenMessage.h"

#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/studio/GameObjectExtensions.h"
#include "gui/Controllers/Elements/MessageElement.h"

#include <algorithm>
#include <utility>

ENGINE_REGISTER(Quarvin::Gui::Controllers::ScreenMessage);

namespace Quarvin::Gui::Controllers {

using Elements::MessageElement;

namespace {
// The engine's standard yellow.
constexpr Engine::Color Yellow{1, 0.92156863f, 0.015686275f, 1};
} // namespace

void ScreenMessage::Describe(Engine::TypeBuilder<ScreenMessage>& type) {
    type.Field("_maxMessages", &ScreenMessage::_maxMessages)
        .Field("_messageElemPrefab", &ScreenMessage::_messageElemPrefab)
        .Field("_layoutRoot", &ScreenMessage::_layoutRoot)
        .Field("_showInfoDuration", &ScreenMessage::_showInfoDuration)
        .Field("_slideUpDuration", &ScreenMessage::_slideUpDuration)
        .Field("_defaultMessagesPosition", &ScreenMessage::_defaultMessagesPosition)
        .Field("_connectionElement", &ScreenMessage::_connectionElement);
}

void ScreenMessage::ShowAlert(const std::string& text) {
    ShowText(text);
}

void ScreenMessage::ShowWarning(const std::string& text, float delay) {
    // The delayed call comes back with -1 and so takes this branch.
    if (delay <= 0) return ShowText(text, Yellow);
    // Drops warnings that have already fired, so the list does not keep growing.
    std::erase_if(_delayedWarnings, [](const Engine::Tween& t) { return !t.IsActive(); });
    _delayedWarnings.push_back(Engine::Tweens::DelayedCall(delay, [this, text] {
                                   ShowWarning(text, -1);
                               }).SetTarget(Engine::Ref<Engine::Object>(this)));
}

void ScreenMessage::ShowMessage(const std::string& text) {
    ShowText(text, Engine::Color::White());
}

void ScreenMessage::ShowText(const std::string& text, std::optional<Engine::Color> color) {
    const Engine::GameObject* prefab = _messageElemPrefab.TryGet();
    Engine::RectTransform* column = _layoutRoot.TryGet();
    if (!prefab || !column) {
        Engine::Debug::LogError("ScreenMessage: a message needs the message template and the layout root");
        return;
    }
    // With _maxMessages at 5 and five children present, the new element makes six, so the loop
    // below hides index 0 only.
    if (auto* element = GameObjectExtensions::InstantiateInParent<MessageElement>(*prefab, column, false))
        element->Init(text, _showInfoDuration, color);
    // The oldest beyond the newest few start hiding; those still hiding count as children.
    for (int index = 0; index < column->childCount() - _maxMessages; ++index)
        if (auto* message = column->GetChild(index)->gameObject().GetComponent<MessageElement>())
            message->Hide();
    if (Engine::QualitySettings::GetQualityLevel() == 0) return;
    // The drop is the template's height, not the new element's, so it is the same for a text of
    // any length; a template without a RectTransform gives 0.
    const auto* shape = dynamic_cast<const Engine::RectTransform*>(&prefab->transform());
    const float h = shape ? shape->rect().height : 0.0f;
    // The member is emptied before the kill, so it does not go on holding a stopped tween.
    if (_slideMessagesUp) std::exchange(_slideMessagesUp, std::nullopt)->Kill();
    // A glide of no time (0 / 0 would never end) is no glide: the column rests at once.
    if (_slideUpDuration <= 0) return column->anchoredPosition(_defaultMessagesPosition);
    // The drop starts from the current position, so a message arriving in mid-glide adds to what
    // is left: at y 410 with height 60 the column restarts from 350, still heading for the default
    // position.
    const Engine::Vector2 at = column->anchoredPosition();
    _slideMessagesUp = SlideMessagesUp({at.x, at.y - h}, _defaultMessagesPosition, _slideUpDuration);
}

Engine::Tween ScreenMessage::SlideMessagesUp(Engine::Vector2 from, Engine::Vector2 to, float time) {
    Engine::RectTransform& column = *_layoutRoot;
    column.anchoredPosition(from);
    // Completion clears the member, so the next message finds no finished glide to kill.
    return Engine::Tweens::AnchorPos(column, to, time)
        .SetEase(Engine::Ease::Linear)
        .SetTimeBase(Engine::TimeBase::Real)
        .OnComplete([this] { _slideMessagesUp.reset(); });
}

void ScreenMessage::ShowConnection(bool connecting, const std::string& text) {
    Elements::ConnectionElement* indicator = _connectionElement.TryGet();
    if (connecting) {
        _retainCount += 1;
        AnimateOpen();
        if (indicator) indicator->Show(_retainCount > 0, text);
        return;
    }
    // Stopping at 0 keeps a surplus release from cancelling the next request. After two requests,
    // one release leaves 1 and the indicator stays.
    _retainCount = std::max(0, _retainCount - 1);
    // Set before AnimateClose so that it is in place when the closing ends. The text is copied,
    // but _retainCount is read when the callback runs, so a request made in the meantime keeps the
    // indicator showing.
    OnClose = [this, text] {
        if (Elements::ConnectionElement* element = _connectionElement.TryGet())
            element->Show(_retainCount > 0, text);
        if (Engine::CanvasGroup* group = CanvasGroup()) group->alpha(1);
    };
    AnimateClose();
}

void ScreenMessage::StopRoutines() {
    Engine::Routines::StopAll(*this);
    if (_slideMessagesUp) std::exchange(_slideMessagesUp, std::nullopt)->Kill();
    for (Engine::Tween& warning : _delayedWarnings)
        warning.Kill();
    _delayedWarnings.clear();
}

void ScreenMessage::Dispose() {
    StopRoutines();
    GuiController::Dispose();
}

void ScreenMessage::OnDisable() {
    StopRoutines();
    GuiController::OnDisable();
}

void ScreenMessage::OnDestroy() {
    // Repeats the clean-up even if the controller was disposed before, so GuiController::Dispose
    // may be called more than once.
    Dispose();
    GuiController::OnDestroy();
}

} // namespace Quarvin::Gui::Controllers
