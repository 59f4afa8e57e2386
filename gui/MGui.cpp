/*
 * Keeps the open controllers in `_guiStack`, ordered from bottom to top, each recorded with the
 * mode it was shown in. ManagerInitialization has to build the factory before the first show. Show
 * checks the template, hides or closes what the mode demands and takes a copy from the pool;
 * InitController then places and records it. ShowGeneric wraps this with the init callback, the
 * history and the stack event. Lookups walk the same stack and pass over records whose controller
 * has been destroyed.
 */
#include "gui/MGui.h"

#include "engine/assets/Enums.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/common/Managers.h"
#include "framework/studio/CoroutineManager.h"
#include "framework/studio/QuarvinLog.h"
#include "gui/GuiController.h"

#include <algorithm>
#include <stdexcept>

ENGINE_REGISTER(Quarvin::Gui::MGui);

namespace Quarvin::Gui {

using Quarvin::Utils::QuarvinLog;

namespace {
// At most this many names in OpenedGui.
constexpr std::size_t OpenedGuiLength = 10;

// Each frame until a controller of the class is on the stack (the first look inside the start).
Engine::Routine WaitForController(Engine::Ref<MGui> gui, const Engine::TypeInfo* type,
                                  IGuiManager::ControllerCallback callback) {
    // The handle is tested again every frame, so the wait ends quietly when the manager is
    // destroyed. The callback runs at most once, with a live controller.
    for (;;) {
        if (!gui) co_return;
        if (GuiControllerBase* found = gui->TryGet(*type)) {
            callback(found);
            co_return;
        }
        co_yield Engine::NextFrame{};
    }
}
} // namespace

void MGui::Describe(Engine::TypeBuilder<MGui>& type) {
    type.Field("_staticCanvas", &MGui::_staticCanvas).Field("_dynamicCanvas", &MGui::_dynamicCanvas);
}

MGui::MGui() : IsFadeEffectBlocking(false), GuiManager(nullptr) {}

Engine::Task<> MGui::ManagerInitialization() {
    _pool = co_await Selvane::Common::ManagersCore::Managers::ResolveAsync<
        Selvane::Common::Modules::Pool::MPool>();
    if (!_pool) throw Engine::MissingReferenceException("[MGui]: MPool could not be resolved");
    _spawnPool = _pool->GUIPool();
    if (!_staticCanvas) throw Engine::MissingReferenceException("[MGui]: the static canvas is not set");
    _root = &_staticCanvas->transform();
    _factory = std::make_unique<GuiFactory>();
    // The stack takes copies from one pool and must give them back to the same one.
    if (&_factory->Pool() != _spawnPool.TryGet())
        throw Engine::InvalidOperationException("[MGui]: MPool's GUI pool is not the pool named GuiPool");
    // A listener already present under the static canvas is preferred; a new one is created only
    // when none is found.
    _backButtonListener = _root->gameObject().GetComponentInChildren<BackButtonListener>();
    if (!_backButtonListener)
        _backButtonListener =
            Engine::GameObject::Create("BackButtonListener", _root.Get())->AddComponent<BackButtonListener>();
    _backButtonListener->OnBackButton() += BackKeyHandler();
    FadeIn.Subscribe([this](const fadeInfo& info) { DoFadeIn(info); }).AddTo(LifetimeDisposables);
    FadeOut.Subscribe([this](const fadeInfo& info) { DoFadeOut(info); }).AddTo(LifetimeDisposables);
    // Published last: whoever sees a value here finds the factory, root and key listener ready. If
    // a step above throws, it keeps the null set by the constructor.
    GuiManager.Value(this);
}

void MGui::Dispose() {
    // The fade subscriptions capture a bare `this`, so they must be dropped before this object
    // goes away.
    LifetimeDisposables.Clear();
    if (_backButtonListener) _backButtonListener->OnBackButton() -= BackKeyHandler();
}

bool MGui::IsDialog(DisplayMode mode) {
    return mode == DisplayMode::DialogAddFront || mode == DisplayMode::DialogCloseOthers ||
           mode == DisplayMode::DialogHideScreen || mode == DisplayMode::Dialog;
}

bool MGui::IsScreen(DisplayMode mode) {
    return mode == DisplayMode::Screen;
}

// ---------------------------------------------------------------- lookups

std::string MGui::LastOpenedGui() const {
    return _openedGui && !_openedGui->empty() ? _openedGui->front() : std::string();
}

const std::vector<std::string>* MGui::OpenedGui() const {
    // Points at the live list, not a snapshot: the next generic show changes what the caller sees.
    return _openedGui ? &*_openedGui : nullptr;
}

std::vector<GuiControllerBase*> MGui::GetAll(const Engine::TypeInfo& type) const {
    std::vector<GuiControllerBase*> out;
    for (const DisplayVO& record : _guiStack)
        if (GuiControllerBase* c = record.Controller.TryGet(); c && type.IsInstance(*c)) out.push_back(c);
    return out;
}

GuiControllerBase* MGui::TryGet(const Engine::TypeInfo& typeToGet) const {
    for (const DisplayVO& record : _guiStack)
        if (GuiControllerBase* c = record.Controller.TryGet(); c && typeToGet.IsInstance(*c)) return c;
    return nullptr;
}

void MGui::TryGet(const Engine::TypeInfo& type, ControllerCallback callback, bool waitForController) {
    if (!waitForController) {
        if (GuiControllerBase* found = TryGet(type)) callback(found);
        return;
    }
    Quarvin::Utils::ICoroutineManager* host = Quarvin::Utils::CoroutineManager::Instance();
    if (!host)
        throw Engine::InvalidOperationException("[MGui]: waiting for a controller needs the routine host");
    // The routine holds the address of `type` across frames, so callers must pass a lasting
    // registry entry, not a temporary.
    host->Run(WaitForController(this, &type, std::move(callback)));
}

GuiControllerBase* MGui::TryGetOrCreate(const Engine::TypeInfo& type, DisplayMode mode,
                                        ControllerCallback initMethod) {
    // A controller already on the stack is returned as it stands; `mode` is not applied to it, so
    // it may be showing in a different one.
    if (GuiControllerBase* found = TryGet(type)) return found;
    return ShowGeneric(type, mode, std::move(initMethod));
}

GuiControllerBase* MGui::GetStackLast() const {
    for (auto it = _guiStack.rbegin(); it != _guiStack.rend(); ++it)
        if (it->Controller) return it->Controller.Get();
    return nullptr;
}

GuiControllerBase* MGui::GetStackLast(DisplayMode mode) const {
    const DisplayVO* record = TopRecord([mode](const DisplayVO& r) { return r.DisplayMode == mode; });
    return record ? record->Controller.Get() : nullptr;
}

std::vector<GuiControllerBase*> MGui::GetStack(DisplayMode mode) const {
    std::vector<GuiControllerBase*> out;
    for (const DisplayVO& record : _guiStack)
        if (record.DisplayMode == mode && record.Controller) out.push_back(record.Controller.Get());
    return out;
}

bool MGui::HasOpenWindows() const {
    return std::any_of(_guiStack.begin(), _guiStack.end(), [](const DisplayVO& r) {
        auto* c = dynamic_cast<GuiController*>(r.Controller.TryGet());
        return c && c->InOwnCanvas();
    });
}

// Goes by the recorded mode alone, so a hidden dialog counts as well. HasOpenWindows asks the
// controller about its canvas instead, and the two can disagree.
bool MGui::ModalWindowOpened() const {
    return std::any_of(_guiStack.begin(), _guiStack.end(),
                       [](const DisplayVO& r) { return IsDialog(r.DisplayMode); });
}

int MGui::GetCurrentMaxSortingOrder() const {
    // Starting at 0 sets the floor: orders of -5 and -2 give 0. Controllers that are not a
    // GuiController do not take part.
    int highest = 0;
    for (const DisplayVO& record : _guiStack)
        if (auto* c = dynamic_cast<GuiController*>(record.Controller.TryGet()))
            highest = std::max(highest, c->SortingOrder());
    return highest;
}

// The result points into `_guiStack`, so use it before the stack changes. Its controller was live
// when it was found, which lets callers read it without another test.
const MGui::DisplayVO* MGui::TopRecord(const RecordTest& predicate) const {
    for (auto it = _guiStack.rbegin(); it != _guiStack.rend(); ++it)
        if (it->Controller && predicate(*it)) return &*it;
    return nullptr;
}

// Gives end() when nothing matches. Pass a live controller: null would match the first record
// whose controller was destroyed.
MGui::Records::iterator MGui::Find(const GuiControllerBase* controller) {
    return std::find_if(_guiStack.begin(), _guiStack.end(),
                        [controller](const DisplayVO& r) { return r.Controller.TryGet() == controller; });
}

// ---------------------------------------------------------------- showing

bool MGui::Usable(const Engine::GameObject* prefab, const Engine::TypeInfo& type) const {
    if (!prefab) return false; // the factory has said so
    if (!prefab->GetComponent(type)) {
        // Fetched just for the message, to name the controller the template holds instead.
        const auto* other = prefab->GetComponent<GuiControllerBase>();
        Engine::Debug::LogErrorFormat(
            "The GuiPool template {0} holds {1}, not {2}", prefab->Name(),
            other ? other->GetType().fullName : std::string("nothing of that class"), type.fullName);
        return false;
    }
    // ResetRectTransform casts the copy's transform by reference, which would throw after other
    // screens had already been hidden or closed. Testing the template here stops that show early.
    if (!dynamic_cast<const Engine::RectTransform*>(&prefab->transform())) {
        Engine::Debug::LogErrorFormat("The GuiPool template {0} has no rectangle transform at its root",
                                      prefab->Name());
        return false;
    }
    return true;
}

GuiControllerBase* MGui::Show(const Engine::TypeInfo& guiType, DisplayMode mode) {
    if (!_factory) throw Engine::InvalidOperationException("[MGui]: shown before its start-up");
    if (!guiType.IsA(GuiControllerBase::StaticType()))
        throw std::invalid_argument("[MGui]: " + guiType.fullName + " is not a controller");
    // Checked before anything changes, so that a refused show leaves every screen as it was.
    const Engine::GameObject* prefab = _factory->FindTemplate(guiType);
    if (!Usable(prefab, guiType)) return nullptr;
    // The new controller is not on the stack yet, so these tests can match every screen without
    // catching it.
    if (mode == DisplayMode::DialogHideScreen)
        SetHide([](const DisplayVO& r) { return IsScreen(r.DisplayMode); }, true);
    else if (mode == DisplayMode::Screen)
        CloseInStack([](const DisplayVO& r) { return IsScreen(r.DisplayMode); });
    Engine::GameObject& object = *_factory->CreateGuiObject(guiType);
    // The cast rests on the checks above: the class derives from GuiControllerBase, and the
    // template carries a component of it.
    auto& controller = *static_cast<GuiControllerBase*>(object.GetComponent(guiType));
    // Runs before InitController, so the opening animation cannot count on the environment, on
    // Setup or on the final placement under the root.
    controller.AnimateOpen();
    InitController(object, controller, mode, *prefab);
    return &controller;
}

GuiControllerBase* MGui::UiShow(const Engine::TypeInfo& guiType, DisplayMode mode) {
    return Show(guiType, mode);
}

GuiControllerBase* MGui::ShowGeneric(const Engine::TypeInfo& guiType, DisplayMode mode,
                                     ControllerCallback initMethod) {
    QuarvinLog::LogFormat("Show GUI: {0} with mode {1}", guiType.shortName, Engine::Enums::Name(mode));
    GuiControllerBase* controller = UiShow(guiType, mode);
    if (!controller) return nullptr;
    // By now the controller is on the stack and any TopChanged has been raised, so listeners of
    // that event see it before `initMethod` does its work. Listeners of OnGuiStackChanged see it
    // afterwards.
    if (initMethod) initMethod(controller);
    // The identity rotation, w first. ResetRectTransform restores position and scale but leaves
    // the rotation alone.
    controller->transform().localRotation(Engine::Quaternion(1, 0, 0, 0));
    // InitController closes the other dialogs as its last step, after it updated the backdrop. The
    // remaining dialog's order is therefore reset here, and the backdrop updated once more to
    // follow it.
    if (mode == DisplayMode::DialogCloseOthers)
        if (auto* dialog = dynamic_cast<GuiController*>(controller)) {
            dialog->ResetSortingOrder();
            UpdateModal();
        }
    if (!_openedGui) _openedGui.emplace();
    // Repeats are kept, so a class shown twice appears twice. With ten names stored, the insert
    // makes eleven and the oldest falls off the back.
    _openedGui->insert(_openedGui->begin(), guiType.shortName);
    if (_openedGui->size() > OpenedGuiLength) _openedGui->pop_back();
    _onGuiStackChanged.Raise(controller, true);
    return controller;
}

void MGui::SetEnvironment(GuiControllerBase& controller) {
    if (auto* c = dynamic_cast<GuiController*>(&controller)) c->SetEnvironment(this);
}

void MGui::ResetRectTransform(Engine::Transform& transform, const Engine::GameObject& prefab) {
    auto& rect = dynamic_cast<Engine::RectTransform&>(transform);
    // A copy with a canvas of its own was a root canvas while parked, which fitted it to the
    // screen: it takes its template's anchors and pivot again.
    const auto& placement = static_cast<const Engine::RectTransform&>(prefab.transform());
    rect.anchorMin(placement.anchorMin());
    rect.anchorMax(placement.anchorMax());
    rect.pivot(placement.pivot());
    rect.SetParent(_root.Get(), false);
    rect.localPosition(Engine::Vector3(0));
    rect.localScale(Engine::Vector3(1));
    // Zero offsets lay the edges on the anchors, so anchors from 0 to 1 make the view fill the
    // root. They come last because a later change of position or parent could move the edges
    // again.
    rect.offsetMin(Engine::Vector2(0));
    rect.offsetMax(Engine::Vector2(0));
}

void MGui::InitController(Engine::GameObject& object, GuiControllerBase& controller, DisplayMode mode,
                          const Engine::GameObject& prefab) {
    SetEnvironment(controller);
    ResetRectTransform(object.transform(), prefab);
    DisplayVO record{&controller, mode};
    controller.Setup(mode);
    Engine::Ref<GuiControllerBase> persistent;
    // Takes the lowest live Persistent record, so a new screen ends up beneath all of them.
    for (const DisplayVO& r : _guiStack)
        if (r.Controller && r.DisplayMode == DisplayMode::Persistent) {
            persistent = r.Controller;
            break;
        }
    // Runs before the new record is added, or the dialog would hide itself. Plain Dialog is absent
    // from the test, so it opens with the dialogs below still visible.
    if (mode == DisplayMode::DialogAddFront || mode == DisplayMode::DialogCloseOthers ||
        mode == DisplayMode::DialogHideScreen)
        SetHide([](const DisplayVO& r) { return IsDialog(r.DisplayMode); }, true);
    // The screen goes directly under the persistent controller, both in the stack and among the
    // siblings: [A, P] becomes [A, S, P], and if P had sibling index 3, S takes 3 and P moves up.
    // The top record stays the same, hence the return without TopChanged.
    if (mode == DisplayMode::Screen && persistent) {
        const int index = persistent->transform().GetSiblingIndex();
        _guiStack.insert(Find(persistent.Get()), record);
        object.transform().SetSiblingIndex(index);
        return;
    }
    _guiStack.push_back(record);
    _topChanged.Raise(GetStackLast());
    if (!IsDialog(mode)) return;
    CreateModal();
    UpdateModal();
    // The new dialog is on the stack by now and has a dialog mode itself, so it must be excluded
    // by address.
    if (mode == DisplayMode::DialogCloseOthers)
        CloseInStack([&controller](const DisplayVO& r) {
            return IsDialog(r.DisplayMode) && r.Controller.TryGet() != &controller;
        });
}

// Matches are collected first because Hide runs controller code that may alter `_guiStack` during
// the loop. Each handle is tested again, since an earlier Hide may have destroyed a later
// controller.
void MGui::SetHide(const RecordTest& predicate, bool value) {
    std::vector<Engine::Ref<GuiControllerBase>> matching;
    for (const DisplayVO& record : _guiStack)
        if (record.Controller && predicate(record)) matching.push_back(record.Controller);
    for (const auto& controller : matching)
        if (controller) controller->Hide(value);
}

} // namespace Quarvin::Gui
