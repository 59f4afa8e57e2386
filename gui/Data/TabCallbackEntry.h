#pragma once
// A tab and what selecting it runs.
#include "gui/Controllers/Elements/DialogTab.h"
#include "gui/Data/ActionEntry.h"

namespace Quarvin::Gui::Data {

class TabCallbackEntry {
    ENGINE_RECORD(TabCallbackEntry)
public:
    static void Describe(Engine::TypeBuilder<TabCallbackEntry>& type);

    Engine::Ref<Controllers::Elements::DialogTab> Tab;

    const std::function<void()>& Callback() const { return _callback.Action(); }
    void Bind() { _callback.Bind(); }

private:
    ActionEntry _callback;
};

} // namespace Quarvin::Gui::Data
