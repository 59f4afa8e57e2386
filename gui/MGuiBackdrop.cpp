// The shared backdrop: one "Modal" copy just below the topmost dialog while any dialog is shown.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "gui/GuiController.h"
#include "gui/MGui.h"
#include "gui/Modal.h"

namespace Quarvin::Gui {

// A copy already up is kept, so stacked dialogs share it. The template is checked before anything
// is spawned; a refusal leaves _modal null, and UpdateModal then returns at its first test.
void MGui::CreateModal() {
    if (_modal) return;
    const Engine::GameObject* prefab = _factory->FindTemplate(Modal::StaticType());
    if (!Usable(prefab, Modal::StaticType())) return; // the dialog goes without a backdrop
    _modal = _factory->CreateModalObject();
    ResetRectTransform(_modal->transform(), *prefab);
}

// Clearing _modal is what lets the next CreateModal spawn a copy again. With no backdrop up, the
// call changes nothing.
void MGui::DespawnModal() {
    if (_modal) {
        Engine::Transform& instance = _modal->transform();
        instance.SetParent(&_spawnPool->transform(), true);
        _spawnPool->Despawn(instance);
    }
    _modal = nullptr;
}

void MGui::InitModal(GuiControllerBase* dialog) {
    _modal->transform().localRotation(Engine::Quaternion(1, 0, 0, 0));
    _modal->GetComponent<Modal>()->Init(this, dialog);
}

void MGui::UpdateModal() {
    if (!_modal) return;
    Engine::Transform& backdrop = _modal->transform();
    // Going last first keeps the backdrop's own place out of the dialogs' indexes. With a screen
    // at 0, dialogs at 1 and 2 and the backdrop at 3, the largest is 2; the backdrop then takes 2
    // and pushes that dialog up to 3.
    backdrop.SetAsLastSibling();
    int largest = 0;
    GuiControllerBase* chosen = nullptr;
    for (const DisplayVO& record : _guiStack) {
        if (!record.Controller || !IsDialog(record.DisplayMode)) continue;
        const int index = record.Controller->transform().GetSiblingIndex();
        if (index <= largest) continue;
        largest = index;
        chosen = record.Controller.Get();
    }
    backdrop.SetSiblingIndex(largest);
    InitModal(chosen);
    if (!_modal) return;
    const DisplayVO* top = TopRecord([](const DisplayVO& r) {
        auto* c = dynamic_cast<GuiController*>(r.Controller.Get());
        return c && c->InOwnCanvas();
    });
    const Engine::Canvas* dialogCanvas = top ? top->Controller->GetComponent<Engine::Canvas>() : nullptr;
    if (!dialogCanvas) return;
    auto* canvas = _modal->GetComponent<Engine::Canvas>();
    if (!canvas) {
        canvas = _modal->AddComponent<Engine::Canvas>();
        _modal->AddComponent<Engine::GraphicRaycaster>();
    }
    // Sibling order does not decide between canvases that sort on their own, so the backdrop needs
    // its own order: a dialog canvas at 10 puts it at 9.
    canvas->overrideSorting(true);
    canvas->sortingOrder(dialogCanvas->sortingOrder() - 1);
}

} // namespace Quarvin::Gui
