#pragma once
// One tab of a dialog's tab row: a button with a selected and a deselected look. A disabled tab
// is deselected, its deselected look desaturated (text darkened too), and its button locked.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include <string>

namespace Quarvin::Gui::Controllers::Elements {

class DialogTab : public Engine::Behaviour {
    ENGINE_TYPE(DialogTab, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<DialogTab>& type);

    DialogTab() = default;

    const std::string& Id() const { return _id; }
    Engine::Button* Button() const { return _button.TryGet(); }
    virtual bool Selected() const { return _selected; }
    // Shows the selected look, or the deselected one.
    virtual void Selected(bool value);
    virtual bool Enabled() const { return _enabled; }
    // Takes the desaturation off, or deselects and desaturates; the button is interactable exactly
    // while the tab is enabled.
    virtual void Enabled(bool value);

private:
    std::string _id;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _selectedView;
    Engine::Ref<Engine::GameObject> _deselectedView;
    bool _selected = false;
    bool _enabled = true;
};

} // namespace Quarvin::Gui::Controllers::Elements
