#include "gui/DialogTabsManager.h"

#include "engine/core/GameObject.h"

#include <algorithm>

ENGINE_REGISTER(Quarvin::Gui::DialogTabsManager);

namespace Quarvin::Gui {

using Controllers::Elements::DialogTab;

void DialogTabsManager::Describe(Engine::TypeBuilder<DialogTabsManager>& type) {
    type.Field("_tabCallbacks", &DialogTabsManager::_tabCallbacks);
}

void DialogTabsManager::Awake() {
    for (Data::TabCallbackEntry& entry : _tabCallbacks) {
        entry.Bind();
        DialogTab* tab = entry.Tab.TryGet();
        Engine::Button* button = tab ? tab->Button() : nullptr;
        if (!button) continue;
        const Engine::Ref<Engine::GameObject> object(&tab->gameObject());
        _clicks.Add(button->onClick.Subscribe([this, object] { OnTabSelected(object.TryGet()); }));
    }
}

void DialogTabsManager::OnDestroy() {
    _clicks.Dispose();
}

std::vector<DialogTab*> DialogTabsManager::Tabs() const {
    std::vector<DialogTab*> tabs;
    for (const Data::TabCallbackEntry& entry : _tabCallbacks)
        tabs.push_back(entry.Tab.TryGet());
    return tabs;
}

void DialogTabsManager::Init(int tabIndx) {
    _selectedTabIndx = -1;
    if (_tabCallbacks.empty()) return;
    tabIndx = std::clamp(tabIndx, 0, static_cast<int>(_tabCallbacks.size()) - 1);
    if (DialogTab* tab = _tabCallbacks[static_cast<std::size_t>(tabIndx)].Tab.TryGet())
        OnTabSelected(&tab->gameObject());
}

void DialogTabsManager::OnTabSelected(Engine::Object* selectedTabObj) {
    auto* selected = dynamic_cast<Engine::GameObject*>(selectedTabObj);
    int noted = -1;
    for (std::size_t i = 0; i < _tabCallbacks.size(); ++i) {
        DialogTab* tab = _tabCallbacks[i].Tab.TryGet();
        Engine::Button* button = tab ? tab->Button() : nullptr;
        const bool isSelected = tab && &tab->gameObject() == selected;
        if (isSelected) noted = static_cast<int>(i);
        if (button) button->interactable(!isSelected && tab->Enabled());
    }
    if (noted < 0) return;
    DialogTab& tab = *_tabCallbacks[static_cast<std::size_t>(noted)].Tab;
    // A tab disabled while selected was deselected: choosing it again after it is enabled selects it.
    if (noted == _selectedTabIndx && tab.Selected()) return;
    for (const Data::TabCallbackEntry& entry : _tabCallbacks)
        if (DialogTab* each = entry.Tab.TryGet()) each->Selected(&each->gameObject() == selected);
    _selectedTabIndx = noted;
    if (const auto& callback = _tabCallbacks[static_cast<std::size_t>(noted)].Callback()) callback();
}

} // namespace Quarvin::Gui
