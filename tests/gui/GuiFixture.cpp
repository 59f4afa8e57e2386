/*
 * Builds a working screen stack for the tests and records what it raises. SetUp runs in dependency
 * order: templates under an inactive holder, the Author hook, the two pools, the pool manager
 * holding both, then the canvas and the stack, which start together when their holder is
 * activated. Listeners that write to the journal are attached last and taken off again in
 * TearDown. The query methods read the live canvas children and the stack on each call, so a test
 * can compare them after every step.
 */
#include "GuiFixture.h"

#include "engine/core/Screen.h"
#include "engine/pool/SpawnPools.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "framework/common/Managers.h"
#include "framework/studio/CoroutineManager.h"
#include "gui/Modal.h"

ENGINE_REGISTER(GuiTests::Probe);
ENGINE_REGISTER(GuiTests::ScreenA);
ENGINE_REGISTER(GuiTests::ScreenB);
ENGINE_REGISTER(GuiTests::DialogA);
ENGINE_REGISTER(GuiTests::DialogB);
ENGINE_REGISTER(GuiTests::DialogC);
ENGINE_REGISTER(GuiTests::Panel);
ENGINE_REGISTER(GuiTests::DerivedPanel);
ENGINE_REGISTER(GuiTests::Unpooled);
ENGINE_REGISTER(GuiTests::Impostor);
ENGINE_REGISTER(GuiTests::IMarked);

namespace GuiTests {

using namespace Quarvin::Gui;

namespace {
// Anchors at the two opposite corners with no size delta make the rect exactly as large as its
// parent, whatever size that has.
Engine::RectTransform& Stretched(Engine::GameObject& object) {
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->anchorMin(Engine::Vector2(0));
    rect->anchorMax(Engine::Vector2(1));
    rect->sizeDelta(Engine::Vector2(0));
    return *rect;
}
} // namespace

// Name and controller type are separate so that a template can carry a class its name does not
// promise. The holder must exist already, since the object is created under it.
Engine::Component& GuiStack::AddTemplate(const std::string& name, const Engine::TypeInfo& controller) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &templates->transform());
    Stretched(*object);
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    Engine::Component& added = *object->AddComponent(controller);
    // SetField compares the exact field type, so the raw pointer is wrapped in a Ref first;
    // passing the pointer itself would fail the assertion.
    SetField(added, "m_CanvasGroup", Engine::Ref<Engine::CanvasGroup>(group));
    return added;
}

void GuiStack::SetUp() {
    Engine::Screen::SetResolution(1080, 1920);
    Quarvin::Utils::CoroutineManager::Init();
    templates = Engine::GameObject::Create("Templates");
    // Deactivated before it has children, so no template is ever active in the scene.
    templates->SetActive(false);
    for (const Engine::TypeInfo* type :
         {&Panel::StaticType(), &DerivedPanel::StaticType(), &ScreenA::StaticType(), &ScreenB::StaticType(),
          &DialogA::StaticType(), &DialogB::StaticType(), &DialogC::StaticType()})
        AddTemplate(type->shortName, *type);
    AddTemplate("Impostor", ScreenA::StaticType());
    Engine::GameObject* modal = Engine::GameObject::Create("Modal", &templates->transform());
    Stretched(*modal);
    modal->AddComponent<Engine::Image>()->color({0, 0, 0, 0.5f});
    modal->AddComponent<Engine::Button>();
    modal->AddComponent<Modal>();
    // Templates that Author adds to the holder are preloaded too, because the loop below walks all
    // its children; without additions there are nine: seven probes, Impostor and Modal.
    Author();

    gamePool = &Engine::SpawnPools::Create("SpawnPool");
    {
        Engine::Runtime::ActivationBatch batch; // the pool preloads when it awakes, with its entries set
        guiPool = Engine::GameObject::Create("Gui")->AddComponent<Engine::SpawnPool>();
        guiPool->PoolName("GuiPool");
        for (Engine::Transform* t : templates->transform().Children())
            guiPool->AddPreload({Engine::Ref<Engine::GameObject>(&t->gameObject()), 1});
    }
    Spawn<Selvane::Common::Modules::Pool::MPool>("Pools", [this](auto& pools) {
        SetField(pools, "_spawnPool", Engine::Ref<Engine::SpawnPool>(gamePool));
        SetField(pools, "_guiPool", Engine::Ref<Engine::SpawnPool>(guiPool));
    });

    Engine::GameObject* holder = Engine::GameObject::Create("MGui");
    // The holder stays inactive until the serialised fields are set, so the canvas and the stack
    // awake with them in place.
    holder->SetActive(false);
    Engine::GameObject* canvasObject = Engine::GameObject::Create("StaticCanvas", &holder->transform());
    canvasObject->AddComponent<Engine::RectTransform>();
    canvasObject->AddComponent<Engine::Canvas>()->sortingOrder(10);
    canvasObject->AddComponent<Engine::CanvasScaler>();
    canvasObject->AddComponent<Engine::CanvasGroup>();
    Engine::GameObject* fadeObject = Engine::GameObject::Create("Fade", &canvasObject->transform());
    Stretched(*fadeObject);
    fadeObject->AddComponent<Engine::Image>()->color({0, 0, 0, 1});
    fade = fadeObject->AddComponent<Engine::CanvasGroup>();
    // The layer's image is opaque black; zero alpha hides it and switching off raycasts lets input
    // through.
    fade->alpha(0);
    fade->blocksRaycasts(false);
    canvas = canvasObject->AddComponent<Canvases::StaticCanvas>();
    SetField(*canvas, "fadeCanvasGroup", fade);
    mgui = holder->AddComponent<MGui>();
    SetField(*mgui, "_staticCanvas", Engine::Ref<Canvases::StaticCanvas>(canvas));
    holder->SetActive(true);
    ASSERT_EQ(Selvane::Common::ManagersCore::Managers::Resolve<MGui>(), mgui) << "the stack started";
    // Attached after the start, so the journal holds nothing raised while the stack was starting.
    Record();
}

void GuiStack::TearDown() {
    // GoogleTest runs TearDown even when SetUp failed, in which case the stack may be null.
    if (mgui) {
        mgui->TopChanged() -= _top;
        mgui->OnGuiStackChanged() -= _changed;
    }
}

// The listeners are kept in members because TearDown must remove the same ones that were added
// here. They copy the naming lambda, which would otherwise end with this call.
void GuiStack::Record() {
    // A null controller is written as "none", so a null top is journalled as "top none".
    const auto name = [](GuiControllerBase* c) { return c ? c->GetType().shortName : std::string("none"); };
    _top = [this, name](GuiControllerBase* top) { journal.push_back("top " + name(top)); };
    _changed = [this, name](GuiControllerBase* c, bool opened) {
        journal.push_back((opened ? "opened " : "closed ") + name(c));
    };
    mgui->TopChanged() += _top;
    mgui->OnGuiStackChanged() += _changed;
}

std::vector<std::string> GuiStack::Shown() const {
    std::vector<std::string> out;
    for (const Engine::Transform* child : canvas->transform().Children())
        out.push_back(child->gameObject().Name());
    return out;
}

std::vector<std::string> GuiStack::Stack() const {
    std::vector<std::string> out;
    // Asking for the base type matches every controller on the stack.
    for (GuiControllerBase* c : mgui->GetAll(GuiControllerBase::StaticType()))
        out.push_back(c->GetType().shortName);
    return out;
}

// Recognised by its Modal component rather than by name; null when no child of the canvas has one.
Engine::GameObject* GuiStack::Backdrop() const {
    for (const Engine::Transform* child : canvas->transform().Children())
        if (child->gameObject().GetComponent<Modal>()) return &child->gameObject();
    return nullptr;
}

} // namespace GuiTests
