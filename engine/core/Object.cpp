/*
 * Gives each object an instance id and a control block shared with its Ref handles, and carries
 * out destruction. Destroy and DestroyImmediate go through the current Runtime if there is one,
 * otherwise straight to DestroyNow. The block is freed by whichever lets go last, the object or
 * its final handle.
 */
#include "engine/core/Object.h"

#include "engine/core/Runtime.h"

namespace Engine {
namespace {
int nextInstanceId = 0;
} // namespace

namespace Detail {
void ThrowNullReference(std::string_view typeName) {
    throw MissingReferenceException("The Ref<" + DottedName(typeName) +
                                    "> is null: it was never given an object.");
}

void ThrowMissingReference(std::string_view typeName) {
    throw MissingReferenceException("The object of type " + DottedName(typeName) +
                                    " has been destroyed but you are still trying to access it.");
}
} // namespace Detail

Object::Object() : _control(new Detail::ObjectControl{this, 0}), _instanceId(++nextInstanceId) {}

Object::~Object() {
    // Null once DestroyNow has run. Otherwise the object is going without it, and its handles must
    // still be made to read as dead.
    if (!_control) return;
    _control->object = nullptr;
    if (_control->handles == 0) delete _control;
}

const TypeInfo& Object::StaticType() {
    static const TypeInfo& info = RegisterType<Object, void>();
    return info;
}

const TypeInfo& Object::GetType() const {
    return StaticType();
}

std::string Object::ToString() const {
    return Name() + " (" + GetType().shortName + ")";
}

void Object::Destroy(Object* object) {
    if (!object) return;
    if (Runtime* rt = Runtime::TryCurrent())
        rt->RequestDestroy(*object);
    else
        object->DestroyNow();
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    object->_destroyRequested = true;
    if (Runtime* rt = Runtime::TryCurrent())
        rt->DestroyObjectNow(*object);
    else
        object->DestroyNow();
}

void Object::DestroyNow() {
    _destroyRequested = true;
    // Listeners run before the block is cleared, so handles to this object still work inside them.
    _onDestroyed.Invoke("OnDestroyed");
    if (!_control) return;
    _control->object = nullptr;
    if (_control->handles == 0) delete _control;
    // Keeps the destructor from touching the block again.
    _control = nullptr;
}

ENGINE_REGISTER(Object);

} // namespace Engine
