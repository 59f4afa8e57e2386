#pragma once
// The screen stack: the one place where screens, dialogs and persistent panels are shown and
// closed. Each record pairs a controller with the DisplayMode it was shown in; the last is the
// top, except that a screen shown while a persistent panel is up goes just below the first panel.
// The mode decides what the show does to the others (DisplayMode.h), and the dialog modes put the
// one shared backdrop ("Modal") just below the topmost dialog, where a tap closes that dialog.
// Controllers are spawned from the pool "GuiPool" by their class's short name under the static
// canvas and go back to it when their close animation ends. MGui also runs the full-screen fades
// (FadeIn, FadeOut; real time) and hands the back key (Escape) to the stack from the top down.
//
// Start-up awaits MPool, takes the static canvas as root, finds "GuiPool" (it must be MPool's GUI
// pool), finds or makes the "BackButtonListener" under the root, subscribes the fades, then
// publishes itself in GuiManager and registers. It fails (and never registers) without MPool, the
// static canvas or the pool.
//
// Bad content is refused with an error on the engine's log: a class without a template in the
// pool, or a template whose root is not a rectangle transform carrying that class, is not shown
// (null, nothing changes); without a "Modal" template dialogs show without a backdrop.
// Shows and closes made by event handlers, or while a controller animates, nest safely: walks
// over the stack go over copies, and every record is looked up again before it is changed.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/SpawnPool.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "framework/common/MPool.h"
#include "framework/common/Manager.h"
#include "gui/BackButtonListener.h"
#include "gui/Canvases/DynamicCanvas.h"
#include "gui/Canvases/StaticCanvas.h"
#include "gui/EventSource.h"
#include "gui/GuiControllerBase.h"
#include "gui/GuiFactory.h"
#include "gui/IGuiManager.h"

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quarvin::Gui {

namespace Controllers {
class ScreenMessage;
} // namespace Controllers

class MGui final : public Selvane::Common::ManagersCore::Manager<MGui>, public IGuiManager {
    ENGINE_TYPE(MGui, Selvane::Common::ManagersCore::Manager<MGui>)
public:
    // One record of the stack.
    class DisplayVO {
    public:
        Engine::Ref<GuiControllerBase> Controller;
        Gui::DisplayMode DisplayMode;
    };
    // A fade's length in seconds and what runs when it has completed (may be empty).
    using fadeInfo = std::pair<float, std::function<void()>>;

    static void Describe(Engine::TypeBuilder<MGui>& type);

    MGui();

    // While true, a fade-in makes the fade layer catch taps until a fade-out completes.
    Engine::ReactiveProperty<bool> IsFadeEffectBlocking;
    // Fade the layer to opaque / to clear over the seconds of real time; a new fade stops the
    // running one where it is, and that one's callback never runs.
    Engine::ReactiveCommand<fadeInfo> FadeIn;
    Engine::ReactiveCommand<fadeInfo> FadeOut;
    // This stack, once the start-up is over (null before).
    Engine::ReactiveProperty<IGuiManager*> GuiManager;

    Event<bool>& PresentationModeChanged() { return _presentationModeChanged; }
    bool IsPresentation() const { return _isPresentation; }

    using IGuiManager::Close;
    using IGuiManager::GetAll;
    using IGuiManager::Show;
    using IGuiManager::TryGet;
    using IGuiManager::TryGetOrCreate;

    Event<>& OnBackButton() override;
    Event<GuiControllerBase*>& TopChanged() override { return _topChanged; }
    Event<GuiControllerBase*, bool>& OnGuiStackChanged() override { return _onGuiStackChanged; }
    void OnAndroidBackButtonPressed() override;
    void DisableBackButtonProcessing(bool value, int priority) override;
    void DisableBackButtonProcessing(bool disable) override;
    std::string LastOpenedGui() const override;
    const std::vector<std::string>* OpenedGui() const override;
    std::vector<GuiControllerBase*> GetAll(const Engine::TypeInfo& type) const override;
    GuiControllerBase* TryGet(const Engine::TypeInfo& typeToGet) const override;
    void TryGet(const Engine::TypeInfo& type, ControllerCallback callback,
                bool waitForController = false) override;
    GuiControllerBase* TryGetOrCreate(const Engine::TypeInfo& type, DisplayMode mode,
                                      ControllerCallback initMethod) override;
    GuiControllerBase* Show(const Engine::TypeInfo& guiType,
                            DisplayMode mode = DisplayMode::DialogAddFront) override;
    GuiControllerBase* ShowGeneric(const Engine::TypeInfo& guiType, DisplayMode mode,
                                   ControllerCallback initMethod) override;
    GuiControllerBase* GetStackLast() const override;
    GuiControllerBase* GetStackLast(DisplayMode mode) const override;
    std::vector<GuiControllerBase*> GetStack(DisplayMode mode) const override;
    bool HasOpenWindows() const override;
    bool ModalWindowOpened() const override;
    int GetCurrentMaxSortingOrder() const override;
    void ShowAlert(const std::string& message) override;
    void ShowWarning(const std::string& message, float delay = -1) override;
    void ShowMessage(const std::string& message) override;
    void ShowConnection(bool connecting, const std::string& message = "") override;
    void Close(GuiControllerBase* controller, bool animate = true) override;
    void Close(const Engine::TypeInfo& type) override;
    void CloseAll() override;
    void CloseAll(const std::function<bool(GuiControllerBase*)>& predicate) override;
    void ImmediatelyCloseAllExcept(const Classes& except) override;
    void CloseAllExcept(const Classes& except) override;
    void CloseAllDialogs() override;
    // Ends the fade subscriptions and stops hearing the back key.
    void Dispose() override;

protected:
    Engine::Task<> ManagerInitialization() override;
    // Gives a GuiController this stack.
    virtual void SetEnvironment(GuiControllerBase& controller);
    // Points the backdrop at the dialog it lies under (none: a tap does nothing).
    virtual void InitModal(GuiControllerBase* dialog);
    // Puts the backdrop just below the dialog with the highest sibling index, its canvas one order
    // below the topmost dialog's canvas.
    virtual void UpdateModal();
    // The core show, as the generic show calls it.
    virtual GuiControllerBase* UiShow(const Engine::TypeInfo& guiType,
                                      DisplayMode mode = DisplayMode::DialogAddFront);
    // The back key when no controller took it: nothing here.
    virtual void OnAndroidBackButtonPressedAndNobodyCares();

private:
    using Records = std::list<DisplayVO>;
    using RecordTest = std::function<bool(const DisplayVO&)>;

    static bool IsDialog(DisplayMode mode);
    static bool IsScreen(DisplayMode mode);
    // Animated closes of the matching records, bottom to top, over a copy.
    void CloseInStack(const RecordTest& predicate);
    void SetHide(const RecordTest& predicate, bool value);
    void InitController(Engine::GameObject& object, GuiControllerBase& controller, DisplayMode mode,
                        const Engine::GameObject& prefab);
    // Under the root at its origin, unscaled, filling it as its template's anchors say.
    void ResetRectTransform(Engine::Transform& transform, const Engine::GameObject& prefab);
    void AnimateAndDespawn(GuiControllerBase& controller, std::function<void()> afterClose);
    void Despawn(GuiControllerBase& controller);
    void AfterClose(GuiControllerBase* controller, DisplayMode mode);
    // Whether the pool's template of that name can be shown as a `type`; refusals are logged.
    bool Usable(const Engine::GameObject* prefab, const Engine::TypeInfo& type) const;
    Records::iterator Find(const GuiControllerBase* controller);
    const DisplayVO* TopRecord(const RecordTest& predicate) const;
    void CreateModal();
    void DespawnModal();
    // The toast controller, found or shown, handed to the callback (not called when none can be made).
    void GetScreenMessage(const std::function<void(Controllers::ScreenMessage&)>& callback);
    void DoFadeIn(const fadeInfo& info);
    void DoFadeOut(const fadeInfo& info);
    Quarvin::Utils::Action<> BackKeyHandler();

    Engine::Ref<Selvane::Common::Modules::Pool::MPool> _pool;
    Engine::Ref<Canvases::StaticCanvas> _staticCanvas;
    Engine::Ref<Canvases::DynamicCanvas> _dynamicCanvas;
    Engine::Ref<Engine::Transform> _root;
    std::unique_ptr<GuiFactory> _factory;
    Records _guiStack;
    Engine::Ref<Engine::GameObject> _modal;
    Engine::Ref<BackButtonListener> _backButtonListener;
    Engine::Tween _fadeTweener;
    Engine::Ref<Engine::SpawnPool> _spawnPool;
    EventSource<GuiControllerBase*> _topChanged;
    EventSource<GuiControllerBase*, bool> _onGuiStackChanged;
    std::optional<std::vector<std::string>> _openedGui;
    EventSource<bool> _presentationModeChanged;
    bool _isPresentation = false;
    int _priorityOfDisableBackButtonProcessing = 0;
};

} // namespace Quarvin::Gui
