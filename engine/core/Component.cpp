/*
 * Forwards a component's name to its game object, so renaming the component renames the object,
 * and tells the runtime when a behaviour's enabled flag changes.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

const std::string& Component::Name() const {
    return _gameObject->Name();
}
void Component::Name(std::string name) {
    _gameObject->Name(std::move(name));
}
std::string Component::ToString() const {
    return Name() + " (" + GetType().fullName + ")";
}

void Behaviour::enabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    // Without a current runtime only the flag is stored.
    if (Runtime* rt = Runtime::TryCurrent()) rt->RefreshBehaviour(*this);
}

ENGINE_REGISTER(Component);
ENGINE_REGISTER(Behaviour);

} // namespace Engine
