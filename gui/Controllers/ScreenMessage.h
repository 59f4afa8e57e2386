#pragma once
// The toast messages: a column of short texts, each shown for a few seconds, and a connection
// indicator. The screen stack creates it as a Persistent controller at the first toast.
// - A new message goes to the bottom of the column (`_layoutRoot`); the oldest beyond
//   `_maxMessages` start hiding. Above the lowest graphics quality the column then drops by one
//   message's height and glides back to `_defaultMessagesPosition` over `_slideUpDuration` real
//   seconds (at once for a duration of 0 or less).
// - A warning is yellow, a message white, an alert in the template's own colour; a warning with a
//   delay above 0 shows that many game seconds later.
// - The indicator shows while connection requests outnumber releases (a release without a
//   request is ignored). A request plays the controller's open animation; a release plays its
//   close animation, then updates the indicator and makes the controller fully visible again.
// The glide and the delayed warnings run as tweens of their own (on real and on game time), not as
// routines of the controller, so that the open and close animations, which stop the controller's
// routines, lose neither; they stop when the controller is disabled or disposed.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "gui/Controllers/Elements/ConnectionElement.h"
#include "gui/GuiController.h"

#include <optional>
#include <string>
#include <vector>

namespace Quarvin::Gui::Controllers {

class ScreenMessage : public GuiController {
    ENGINE_TYPE(ScreenMessage, GuiController)
public:
    static void Describe(Engine::TypeBuilder<ScreenMessage>& type);

    ScreenMessage() = default;

    void ShowAlert(const std::string& text);
    void ShowWarning(const std::string& text, float delay = -1);
    void ShowMessage(const std::string& text);
    // Requests (true) or releases (false) the indicator, labelled `text`.
    void ShowConnection(bool connecting, const std::string& text = "");
    // Stops the slides and delayed warnings, then the controller's own clean-up.
    void Dispose() override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowText(const std::string& text, std::optional<Engine::Color> color = std::nullopt);
    // Puts the column at `from` and glides it to `to` over `time` seconds of real time.
    Engine::Tween SlideMessagesUp(Engine::Vector2 from, Engine::Vector2 to, float time);
    // Stops the controller's routines, the glide and the delayed warnings.
    void StopRoutines();

    int _maxMessages = 5;
    Engine::Ref<Engine::GameObject> _messageElemPrefab;
    Engine::Ref<Engine::RectTransform> _layoutRoot;
    float _showInfoDuration = 3;
    float _slideUpDuration = 0.25f;
    Engine::Vector2 _defaultMessagesPosition{0, 440};
    Engine::Ref<Elements::ConnectionElement> _connectionElement;
    int _retainCount = 0;
    std::optional<Engine::Tween> _slideMessagesUp;
    std::vector<Engine::Tween> _delayedWarnings;
};

} // namespace Quarvin::Gui::Controllers
