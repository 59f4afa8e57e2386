#include "gui/Data/ActionEntry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

ENGINE_REGISTER(Quarvin::Gui::Data::ActionEntry);

namespace Quarvin::Gui::Data {

namespace {
// The target itself, or the first component of a scene object whose class has the method.
Engine::Object* Receiver(Engine::Object* target, const std::string& method) {
    auto* object = dynamic_cast<Engine::GameObject*>(target);
    if (!object) return target;
    for (const auto& component : object->AllComponents())
        if (!component->IsDestroyed() && component->GetType().FindMethod(method)) return component.get();
    return nullptr;
}
} // namespace

void ActionEntry::Describe(Engine::TypeBuilder<ActionEntry>& type) {
    type.Field("_target", &ActionEntry::_target)
        .Field("_method", &ActionEntry::_method)
        .Field("_candidates", &ActionEntry::_candidates)
        .Field("_component", &ActionEntry::_component);
}

void ActionEntry::Bind() {
    _action = nullptr;
    Engine::Object* target = _component ? _component.TryGet() : _target.TryGet();
    Engine::Object* receiver = target ? Receiver(target, _method) : nullptr;
    const Engine::MethodInfo* method = receiver ? receiver->GetType().FindMethod(_method) : nullptr;
    if (!method) {
        Engine::Debug::LogError("ActionEntry: no method \"" + _method + "\" to bind on " +
                                (target ? target->GetType().fullName : std::string("no target")));
        return;
    }
    _action = [receiver = Engine::Ref<Engine::Object>(receiver), method] {
        if (Engine::Object* alive = receiver.TryGet()) method->invoke(*alive);
    };
}

} // namespace Quarvin::Gui::Data
