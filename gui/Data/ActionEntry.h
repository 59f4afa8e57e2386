#pragma once
// A callback that content binds by naming a method: Bind looks up `_method` among the bindable
// methods (TypeBuilder::Method) of the target's class, the target being `_component` when set,
// else `_target`; a target that is a scene object stands for the first of its components whose
// class has such a method. A name that is not found is reported on the engine's error log and
// leaves no callback. The callback does nothing once its target has been destroyed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

#include <functional>
#include <string>
#include <vector>

namespace Quarvin::Gui::Data {

class ActionEntry {
    ENGINE_RECORD(ActionEntry)
public:
    static void Describe(Engine::TypeBuilder<ActionEntry>& type);

    // The bound callback; empty before Bind and when nothing was found.
    const std::function<void()>& Action() const { return _action; }
    void Bind();

private:
    Engine::Ref<Engine::Object> _target;
    std::string _method;
    std::vector<std::string> _candidates; // the editor's list of names to choose from
    Engine::Ref<Engine::Component> _component;
    std::function<void()> _action;
};

} // namespace Quarvin::Gui::Data
