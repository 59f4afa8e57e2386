#pragma once
// Drives a dialog's row of tabs: selecting a tab shows it selected, the others deselected,
// locks its button (the others are interactable while enabled) and runs its callback. Choosing
// the tab that is selected and shown as such runs nothing. When created it binds every entry's
// callback and each tab's button click to OnTabSelected with the tab's object.
#include "engine/core/Component.h"
#include "engine/rx/CompositeDisposable.h"
#include "gui/Controllers/Elements/DialogTab.h"
#include "gui/Data/TabCallbackEntry.h"

#include <vector>

namespace Quarvin::Gui {

class DialogTabsManager : public Engine::Behaviour {
    ENGINE_TYPE(DialogTabsManager, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<DialogTabsManager>& type);

    DialogTabsManager() = default;

    // Forgets the selection, then selects the tab of the entry at `tabIndx` (kept inside the
    // list); nothing for an empty list or an entry without a tab.
    void Init(int tabIndx = 0);
    // Selects the tab whose object this is; an object that is no tab's changes nothing.
    void OnTabSelected(Engine::Object* selectedTabObj);
    // The selected entry's position, -1 for none.
    int SelectedTab() const { return _selectedTabIndx; }
    std::vector<Controllers::Elements::DialogTab*> Tabs() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Data::TabCallbackEntry> _tabCallbacks;
    int _selectedTabIndx = -1;
    Engine::CompositeDisposable _clicks;
};

} // namespace Quarvin::Gui
