#pragma once
// The touch screen (and the mouse, as finger 0), read once per frame while IsEnabled: the first
// touch becomes OnInputStart, OnInputHold (moved or held still) and OnInputEnd (lifted or lost),
// each with its screen position in pixels and z = 0. A frame in which that touch lies over an
// interface element is ignored for it, whatever its phase. isDragging turns true on the first hold
// at least 10 pixels from where the touch began, and false just before the end command. At the end
// the direction from the start, normalised, raises at most one swipe (no minimum distance).
// With the joystick on, the same phases also drive a virtual stick whose value per axis lies in
// [-1, 1]. Input is switched on by every round start and off by every round finish (the grid also
// switches it). Start-up awaits MGame, then MGui; the scene must give the joystick's group, stick
// and area and the two debug texts, which are set even when the joystick and the debug display
// are off.
#include "app/AppManagers/DisplayOptions.h"
#include "engine/core/Math.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/common/Manager.h"

namespace Quarvin::Gui {
class MGui;
}

namespace Quarvin::Ostrand::AppManagers {

class MGame;

class MInput final : public Selvane::Common::ManagersCore::Manager<MInput> {
    ENGINE_TYPE(MInput, Selvane::Common::ManagersCore::Manager<MInput>)
public:
    MInput() = default;
    static void Describe(Engine::TypeBuilder<MInput>& type);

    static constexpr const char* Debug_Boxgroup = "Debug";

    Engine::ReactiveProperty<bool> IsEnabled{false};
    Engine::ReactiveCommand<Engine::Vector3> OnInputStart;
    Engine::ReactiveCommand<Engine::Vector3> OnInputHold;
    Engine::ReactiveCommand<Engine::Vector3> OnInputEnd;
    Engine::ReactiveCommand<Engine::Vector3> OnJoystickStart;
    Engine::ReactiveCommand<Engine::Vector3> OnJoystickHold;
    Engine::ReactiveCommand<Engine::Vector3> OnJoystickEnd;
    Engine::ReactiveProperty<bool> isDragging{false};
    Engine::ReactiveCommand<> OnSwipeUp;
    Engine::ReactiveCommand<> OnSwipeDown;
    Engine::ReactiveCommand<> OnSwipeLeft;
    Engine::ReactiveCommand<> OnSwipeRight;

    Engine::Vector3 InputValue() const { return _inputValue; }
    Engine::Vector3 InputDelta() const { return _inputDelta; } // previous position minus this one
    Engine::Vector3 JoystickValue() const { return _joystickValue; }
    Engine::Vector3 JoystickDelta() const { return _joystickDelta; }

protected:
    Engine::Task<> ManagerInitialization() override;
    void OnManagerDisable() override;

private:
    void UpdateInput(float timeDelta);
    void InputStart(const Engine::Vector3& rawInputPos);
    void InputHold(const Engine::Vector3& rawInputPos);
    void InputEnd(const Engine::Vector3& rawInputPos);
    void IfStartPosChanged(const Engine::Vector3& raw);
    // Moves the stick and its base for the finger at `inputPos`; the stick's value.
    Engine::Vector3 GetJoystickInput(const Engine::Vector3& inputPos);
    // A stick offset of up to the joystick's radius as a value per axis in [-1, 1].
    Engine::Vector3 RemapInput(const Engine::Vector3& inputPos) const;
    void JoystickStep(Engine::ReactiveCommand<Engine::Vector3>& command, const Engine::Vector3& p);
    void Swipe(const Engine::Vector3& p);
    void ShowDebug(bool shown);
    void DebugOutput(const char* line);
    void SetJoystickAlpha(float alpha);
    void OnEnabledChanged(bool enabled);

    // ---- Set on the scene object
    float _horizontalThreshold = 0;
    float _verticalThreshold = 0;
    float _sideThreshold = 0.5f; // swipe tolerance across the swipe's direction
    bool _useJoyStick = false;
    DisplayOptions _display = DisplayOptions::ShowOnInput;
    bool _isStatic = false;    // the stick's base stays where the touch began
    float _maxMagnitude = 150; // the stick's radius in canvas units
    Engine::Ref<Engine::CanvasGroup> _joystickGroup;
    Engine::Ref<Engine::RectTransform> _stick;
    Engine::Ref<Engine::RectTransform> _stickArea;
    Engine::ReactiveProperty<bool> _debug{false};
    Engine::Ref<Engine::Text> _inputDebug;
    Engine::Ref<Engine::Text> _inputDebugStatic;

    // ---- Run-time state
    Engine::Ref<MGame> _game;
    Engine::Ref<Quarvin::Gui::MGui> _gui;
    Engine::CompositeDisposable _updateDisposables;
    Engine::CompositeDisposable _debugDisposables;
    float _scaledMaxMagnitude = 0;
    Engine::Vector3 _inputStartPos{0};
    Engine::Vector3 _stickInputStartPos{0};
    Engine::Vector3 _inputEndPos{0};
    float _prevStickMagn = 0;
    Engine::Vector3 _inputValue{0};
    Engine::Vector3 _inputPrevPos{0};
    Engine::Vector3 _inputDelta{0};
    Engine::Vector3 _joystickValue{0};
    Engine::Vector3 _joystickPrevPos{0};
    Engine::Vector3 _joystickDelta{0};
};

} // namespace Quarvin::Ostrand::AppManagers
