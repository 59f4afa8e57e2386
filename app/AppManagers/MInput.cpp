/*
 * Turns the first finger's touch into input events, a drag state, swipes and joystick values.
 * While IsEnabled is true, a per-frame subscription calls UpdateInput, which passes the touch by
 * phase to InputStart, InputHold or InputEnd. Each of these stores its positions, raises its
 * command, runs the joystick step if that is on, and saves the previous position near the end, so
 * listeners can already read the new value and delta. Drag, swipe and stick are measured from the
 * origins that InputStart records.
 */
#include "app/AppManagers/MInput.h"

#include "app/AppManagers/MGame.h"
#include "engine/assets/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/rx/Observable.h"
#include "engine/ui/EventSystem.h"
#include "framework/common/Managers.h"
#include "framework/common/Utils.h"
#include "framework/studio/U.h"
#include "gui/Canvases/StaticCanvas.h"
#include "gui/MGui.h"

#include <cmath>

ENGINE_REGISTER(Quarvin::Ostrand::AppManagers::MInput);

namespace Quarvin::Ostrand::AppManagers {

ENGINE_ENUM_NAMES(DisplayOptions, {"ShowOnInput", DisplayOptions::ShowOnInput},
                  {"Always", DisplayOptions::Always}, {"Hide", DisplayOptions::Hide});

using DataContainers::EC;
using Selvane::Common::ManagersCore::Managers;

namespace {
// The minimum distance from the touch's start, in pixels, for the touch to become a drag.
constexpr float DragDistance = 10;
} // namespace

void MInput::Describe(Engine::TypeBuilder<MInput>& type) {
    type.Field("_horizontalThreshold", &MInput::_horizontalThreshold)
        .Field("_verticalThreshold", &MInput::_verticalThreshold)
        .Field("_sideThreshold", &MInput::_sideThreshold)
        .Field("_useJoyStick", &MInput::_useJoyStick)
        .Field("_display", &MInput::_display)
        .Field("_isStatic", &MInput::_isStatic)
        .Field("_maxMagnitude", &MInput::_maxMagnitude)
        .Field("_joystickGroup", &MInput::_joystickGroup)
        .Field("_stick", &MInput::_stick)
        .Field("_stickArea", &MInput::_stickArea)
        .Field("_debug", &MInput::_debug)
        .Field("_inputDebug", &MInput::_inputDebug)
        .Field("_inputDebugStatic", &MInput::_inputDebugStatic);
}

Engine::Task<> MInput::ManagerInitialization() {
    _game = co_await Managers::ResolveAsync<MGame>();
    _gui = co_await Managers::ResolveAsync<Quarvin::Gui::MGui>();
    LifetimeDisposables.Add(_game->OnRoundStarted.Subscribe([this] { IsEnabled.Value(true); }));
    LifetimeDisposables.Add(_game->OnRoundFinished.Subscribe([this](bool) { IsEnabled.Value(false); }));
    LifetimeDisposables.Add(_debug.Subscribe([this](bool shown) { ShowDebug(shown); }));
    auto* canvas = _gui->gameObject().GetComponentInChildren<Quarvin::Gui::Canvases::StaticCanvas>(true);
    // The radius goes from canvas units to pixels once, here: 150 at a canvas scale of 2 gives
    // 300. It must be set before the IsEnabled subscription below can start touch reading, since a
    // radius of 0 leaves RemapInput an empty range.
    _scaledMaxMagnitude = _maxMagnitude * canvas->transform().localScale().x;
    LifetimeDisposables.Add(IsEnabled.Subscribe([this](bool enabled) { OnEnabledChanged(enabled); }));
    LifetimeDisposables.Add(OnInputHold.Subscribe([this](const Engine::Vector3& p) {
        // Once a drag has begun the distance is no longer measured, so moving back towards the
        // start does not end it; InputEnd does.
        if (!isDragging.Value()) IfStartPosChanged(p);
    }));
}

void MInput::OnManagerDisable() {
    Manager<MInput>::OnManagerDisable();
    // The per-frame subscription lives in its own container rather than in LifetimeDisposables, so
    // it is dropped separately.
    _updateDisposables.Clear();
}

void MInput::OnEnabledChanged(bool enabled) {
    if (!enabled) {
        _updateDisposables.Clear();
        SetJoystickAlpha(_display == DisplayOptions::Always ? 1.0f : 0.0f);
        return;
    }
    // ShowOnInput is left out because InputStart and InputEnd show and hide that joystick per
    // touch.
    if (_useJoyStick && _display != DisplayOptions::ShowOnInput) {
        SetJoystickAlpha(1);
        if (_display == DisplayOptions::Hide) SetJoystickAlpha(0);
    }
    // Clearing first keeps a single per-frame reader, so no touch is handled twice in a frame.
    _updateDisposables.Clear();
    _updateDisposables.Add(Engine::Observable<Engine::Unit>::EveryUpdate().Subscribe(
        [this] { UpdateInput(Engine::Runtime::Current().time().deltaTime); }));
}

void MInput::UpdateInput(float /*timeDelta*/) {
    if (Engine::Input::touchCount() == 0) return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    const Engine::EventSystem* events = Engine::EventSystem::current();
    // Without a current event system no touch is filtered out.
    if (events && events->IsPointerOverGameObject(touch.fingerId)) return;
    const Engine::Vector3 p(touch.position.x, touch.position.y, 0);
    switch (touch.phase) {
    case Engine::TouchPhase::Began:
        InputStart(p);
        break;
    case Engine::TouchPhase::Moved:
    case Engine::TouchPhase::Stationary:
        InputHold(p);
        break;
    case Engine::TouchPhase::Ended:
    case Engine::TouchPhase::Canceled:
        InputEnd(p);
        break;
    }
}

void MInput::InputStart(const Engine::Vector3& rawInputPos) {
    _inputValue = rawInputPos;
    _inputStartPos = rawInputPos;
    // Kept apart from _inputStartPos because a stick base that is not static can move during the
    // touch, while drag and swipe still need the original point.
    _stickInputStartPos = rawInputPos;
    _inputDelta = _inputPrevPos - rawInputPos;
    OnInputStart.Execute(rawInputPos);
    if (_useJoyStick) {
        _stick->position(rawInputPos);
        _stickArea->position(rawInputPos);
        if (_display == DisplayOptions::ShowOnInput) SetJoystickAlpha(1);
        // The finger is exactly on the stick's origin here, so the offset, and with it the value
        // sent, is zero.
        JoystickStep(OnJoystickStart, rawInputPos);
    }
    _inputPrevPos = rawInputPos;
    DebugOutput("Input Start");
}

void MInput::InputHold(const Engine::Vector3& rawInputPos) {
    _inputValue = rawInputPos;
    _inputDelta = _inputPrevPos - rawInputPos;
    OnInputHold.Execute(rawInputPos);
    if (_useJoyStick) JoystickStep(OnJoystickHold, rawInputPos);
    _inputPrevPos = rawInputPos;
    DebugOutput("Input Hold");
}

void MInput::InputEnd(const Engine::Vector3& rawInputPos) {
    _inputValue = rawInputPos;
    // Must be set before the joystick step: GetJoystickInput compares the finger with it to put
    // the stick back on its base.
    _inputEndPos = rawInputPos;
    _inputDelta = _inputPrevPos - rawInputPos;
    isDragging.Value(false); // before the end command: its listeners see the drag over
    OnInputEnd.Execute(rawInputPos);
    if (_useJoyStick) {
        JoystickStep(OnJoystickEnd, rawInputPos);
        if (_display == DisplayOptions::ShowOnInput) SetJoystickAlpha(0);
    }
    _inputPrevPos = rawInputPos;
    DebugOutput("Input End");
    Swipe(rawInputPos);
}

void MInput::IfStartPosChanged(const Engine::Vector3& raw) {
    Engine::Debug::Log("<color=#" + U::C::c.at(EC::orange) + "> MInput isDragging </color>");
    const float distance = glm::length(raw - _inputStartPos);
    Engine::Debug::LogFormat("<color=#{0}> ------------------magnitude {1}</color>", U::C::c.at(EC::yellow),
                             distance);
    // The limit itself counts: from (100, 100), a hold at (106, 108) is 10 pixels away and starts
    // the drag, while (107, 107) is about 9.9 and does not.
    if (distance >= DragDistance) isDragging.Value(true);
}

// Shared by the three phases, which differ only in the command raised. Value and delta are stored
// before the command runs, so its listeners read the same numbers through JoystickValue and
// JoystickDelta. Nothing resets the value after a touch; it keeps the last one.
void MInput::JoystickStep(Engine::ReactiveCommand<Engine::Vector3>& command, const Engine::Vector3& p) {
    const Engine::Vector3 j = GetJoystickInput(p);
    _joystickDelta = _joystickPrevPos - j;
    _joystickValue = j;
    command.Execute(j);
    _joystickPrevPos = j;
}

Engine::Vector3 MInput::GetJoystickInput(const Engine::Vector3& inputPos) {
    _stick->position(inputPos);
    Engine::Vector3 v = inputPos - _stickInputStartPos;
    // The offset is cut to the radius but keeps its direction. With radius 100, origin (200, 200)
    // and finger (350, 200), it becomes (100, 0): a static stick is drawn at (300, 200) on its
    // fixed base, otherwise the stick stays under the finger and the base is drawn at (250, 200).
    if (glm::length(v) > _scaledMaxMagnitude) v = glm::normalize(v) * _scaledMaxMagnitude;
    const Engine::Vector3 w = _stickInputStartPos + inputPos - v;
    if (glm::length(w) > _prevStickMagn && !_isStatic) _stickInputStartPos = inputPos - v;
    _prevStickMagn = glm::length(w);
    _stickArea->position(_isStatic ? _stickInputStartPos : inputPos - v);
    _stick->position(_isStatic ? _stickInputStartPos + v : inputPos);
    if (inputPos == _inputEndPos) _stick->position(_stickArea->position());
    return RemapInput(v);
}

Engine::Vector3 MInput::RemapInput(const Engine::Vector3& inputPos) const {
    using Remap = Selvane::Common::Misc::Utils::Math;
    const float r = _scaledMaxMagnitude;
    // With radius 100 an offset of (50, -100) becomes (0.5, -1). The clamp is on length, so a full
    // diagonal push gives about 0.71 per axis, not 1.
    return {Remap::Remap(inputPos.x, -r, r, -1, 1), Remap::Remap(inputPos.y, -r, r, -1, 1), 0};
}

void MInput::Swipe(const Engine::Vector3& p) {
    const Engine::Vector3 moved = p - _inputStartPos;
    // A touch that ends where it began has no direction; the zero vector avoids normalising a zero
    // length and fails all four tests below.
    const Engine::Vector3 d = glm::length(moved) > 0 ? glm::normalize(moved) : Engine::Vector3(0);
    const float t = _sideThreshold;
    // At the default tolerance of 0.5 a swipe must lie within 30 degrees of its axis, so a 45
    // degree move (0.71, 0.71) raises none. A tolerance above about 0.71 would let one diagonal
    // raise two.
    if (d.y > 0 && -t < d.x && d.x < t) OnSwipeUp.Execute();
    if (d.y < 0 && -t < d.x && d.x < t) OnSwipeDown.Execute();
    if (d.x < 0 && -t < d.y && d.y < t) OnSwipeLeft.Execute();
    if (d.x > 0 && -t < d.y && d.y < t) OnSwipeRight.Execute();
}

void MInput::ShowDebug(bool shown) {
    _inputDebug->gameObject().SetActive(shown);
    _inputDebugStatic->gameObject().SetActive(shown);
    if (!shown) {
        _debugDisposables.Clear();
        return;
    }
    _debugDisposables.Add(OnJoystickHold.Subscribe([this](const Engine::Vector3& joystick) {
        // InputHold stores _inputValue before the joystick step, so both lines of the text
        // describe the same frame.
        _inputDebug->text(Engine::Format("x: {0:.0f}, y: {1:.0f}\n x: {2:.2f},y: {3:.2f}", _inputValue.x,
                                         _inputValue.y, joystick.x, joystick.y));
    }));
}

void MInput::DebugOutput(const char* line) {
    if (!_debug.Value()) return;
    _inputDebugStatic->text(line);
    Engine::Debug::Log(line);
}

void MInput::SetJoystickAlpha(float alpha) {
    _joystickGroup->alpha(alpha);
}

} // namespace Quarvin::Ostrand::AppManagers
