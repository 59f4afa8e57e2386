#pragma once
// A screen stack built in the test as the game scene holds it: the pools ("SpawnPool" and
// "GuiPool", each template preloaded once), the pool manager, the static canvas with its fade
// layer under the stack's object, and MGui, started. The controllers below note what happens to
// them; `journal` lists the stack's events in the order they are raised.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Types.h"
#include "engine/pool/SpawnPool.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkFixture.h"
#include "framework/common/MPool.h"
#include "gui/Canvases/StaticCanvas.h"
#include "gui/GuiController.h"
#include "gui/MGui.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace GuiTests {

// Sets a serialised field as content would.
template <class V> void SetField(Engine::Component& component, const char* name, V value) {
    const Engine::FieldInfo* field = component.GetType().FindField(name);
    ASSERT_TRUE(field) << component.GetType().fullName << " has no field " << name;
    ASSERT_TRUE(field->type == typeid(V)) << name;
    *static_cast<V*>(field->address(dynamic_cast<void*>(&component))) = std::move(value);
}

// A controller that counts its Init, Dispose and OnHide calls and its opens and closes.
class Probe : public Quarvin::Gui::GuiController {
    ENGINE_TYPE(Probe, Quarvin::Gui::GuiController)
public:
    int inits = 0;
    int disposes = 0;
    std::vector<bool> hides;

    void Dispose() override {
        ++disposes;
        GuiController::Dispose();
    }
    using GuiController::ButtonBindings;
    using GuiController::currentAnimationCoroutine;
    using GuiController::LifetimeDisposables;

protected:
    Probe() = default;
    Engine::Task<> Init() override {
        ++inits;
        co_return;
    }
    void OnHide(bool hidden) override { hides.push_back(hidden); }
};

#define GUI_TEST_PROBE(Name, Base)                                                                           \
    class Name : public Base {                                                                               \
        ENGINE_TYPE(Name, Base)                                                                              \
    public:                                                                                                  \
        Name() = default;                                                                                    \
    };

GUI_TEST_PROBE(ScreenA, Probe)
GUI_TEST_PROBE(ScreenB, Probe)
GUI_TEST_PROBE(DialogA, Probe)
GUI_TEST_PROBE(DialogC, Probe)
GUI_TEST_PROBE(Panel, Probe)
GUI_TEST_PROBE(DerivedPanel, Panel)
GUI_TEST_PROBE(Unpooled, Probe) // no template in the pool
GUI_TEST_PROBE(Impostor, Probe) // its template carries a ScreenA

// Implemented by DialogB only.
class IMarked {
    ENGINE_INTERFACE(IMarked)
public:
    virtual ~IMarked() = default;
};

class DialogB : public Probe, public IMarked {
    ENGINE_TYPE(DialogB, Probe)
public:
    DialogB() = default;
};

class GuiStack : public TestSupport::FrameworkTest {
protected:
    // Builds the templates, lets Author change them, then the pools, the canvas and the stack.
    void SetUp() override;
    void TearDown() override;
    // Changes to the templates before the pool copies them.
    virtual void Author() {}

    Quarvin::Gui::MGui& gui() { return *mgui; }
    // The template of that name in "GuiPool".
    Engine::GameObject& Template(const std::string& name) {
        return templates->transform().Find(name)->gameObject();
    }
    // Names of the objects under the static canvas, in drawing order.
    std::vector<std::string> Shown() const;
    // Short class names of the stack, bottom to top.
    std::vector<std::string> Stack() const;
    int StaticOrder() const { return canvas->CanvasObject->sortingOrder(); }
    Engine::GameObject* Backdrop() const;
    Engine::CanvasGroup& FadeLayer() const { return *fade; }
    // Frames for `seconds` of game time at the frame duration.
    void Run(double seconds) { runtime.RunFrames(static_cast<int>(seconds / runtime.FrameDuration() + 0.5)); }

    // A stretched template with a canvas group and a T, parked under the inactive holder.
    template <class T> T& MakeTemplate(const std::string& name) {
        return static_cast<T&>(AddTemplate(name, T::StaticType()));
    }

    std::vector<std::string> journal;
    Engine::SpawnPool* guiPool = nullptr;
    Engine::SpawnPool* gamePool = nullptr;
    Engine::GameObject* templates = nullptr;
    Quarvin::Gui::Canvases::StaticCanvas* canvas = nullptr;
    Quarvin::Gui::MGui* mgui = nullptr;

private:
    Engine::Component& AddTemplate(const std::string& name, const Engine::TypeInfo& controller);
    void Record();

    Engine::Ref<Engine::CanvasGroup> fade;
    Quarvin::Utils::Action<Quarvin::Gui::GuiControllerBase*> _top;
    Quarvin::Utils::Action<Quarvin::Gui::GuiControllerBase*, bool> _changed;
};

} // namespace GuiTests
