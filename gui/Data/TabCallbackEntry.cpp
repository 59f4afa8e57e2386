#include "gui/Data/TabCallbackEntry.h"

ENGINE_REGISTER(Quarvin::Gui::Data::TabCallbackEntry);

namespace Quarvin::Gui::Data {

void TabCallbackEntry::Describe(Engine::TypeBuilder<TabCallbackEntry>& type) {
    type.Field("Tab", &TabCallbackEntry::Tab).Field("_callback", &TabCallbackEntry::_callback);
}

} // namespace Quarvin::Gui::Data
