#pragma once
// The root of every engine object, and Ref<T>: the checked handle that code keeps instead of a
// pointer. A Ref reads as null once its object has been destroyed; following a null Ref throws
// MissingReferenceException, so nothing can touch freed memory.
#include "engine/core/Exceptions.h"
#include "engine/core/Listeners.h"
#include "engine/core/TypeName.h"
#include "engine/core/Types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

namespace Detail {
// Shared between an object and the handles to it; outlives the object while handles remain.
struct ObjectControl {
    Object* object = nullptr;
    std::uint32_t handles = 0;
};
// Throws MissingReferenceException naming the handle's type (in C++ spelling).
[[noreturn]] void ThrowNullReference(std::string_view typeName);
[[noreturn]] void ThrowMissingReference(std::string_view typeName);
} // namespace Detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const;

    // Unique per process and never reused.
    int GetInstanceID() const { return _instanceId; }
    virtual const std::string& Name() const { return _name; }
    virtual void Name(std::string name) { _name = std::move(name); }
    // True from the moment Destroy is called (the object goes at the end of the frame).
    bool IsDestroyed() const { return _destroyRequested; }
    // Text for log lines: "Name (ShortTypeName)".
    virtual std::string ToString() const;

    // Destroys at the end of the current frame (at once when no frame loop runs).
    static void Destroy(Object* object);
    // Destroys at once (materials, test fixtures, shut-down).
    static void DestroyImmediate(Object* object);

    Detail::ObjectControl* Control() const { return _control; }
    // Called when the object is really destroyed, before its memory goes.
    ListenersView OnDestroyed() { return ListenersView(_onDestroyed); }

protected:
    // Called by the engine when the object is really destroyed, before its memory goes.
    virtual void DestroyNow();
    void MarkDestroyRequested() { _destroyRequested = true; }
    friend class Runtime;

private:
    Detail::ObjectControl* _control;
    int _instanceId;
    bool _destroyRequested = false;
    std::string _name;
    Listeners _onDestroyed;
};

// A checked handle to an engine object. Copies share one control block with the object.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _control(object ? object->Control() : nullptr), _ptr(object) { Acquire(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _control(other.ControlBlock()), _ptr(other.Unchecked()) {
        Acquire();
    }
    Ref(const Ref& other) : _control(other._control), _ptr(other._ptr) { Acquire(); }
    Ref(Ref&& other) noexcept : _control(other._control), _ptr(other._ptr) {
        other._control = nullptr;
        other._ptr = nullptr;
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(_control, other._control);
        std::swap(_ptr, other._ptr);
        return *this;
    }
    ~Ref() { Release(); }

    // True while the object exists (destruction at the end of the frame makes it false).
    bool IsAlive() const { return _control && _control->object; }
    explicit operator bool() const { return IsAlive(); }
    T* Get() const {
        if (!IsAlive()) {
            if (!_ptr) Detail::ThrowNullReference(Detail::RawTypeName<T>());
            Detail::ThrowMissingReference(Detail::RawTypeName<T>());
        }
        return _ptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    // The pointer if alive, else null; never throws.
    T* TryGet() const { return IsAlive() ? _ptr : nullptr; }

    template <class U> Ref<U> As() const {
        if constexpr (std::is_base_of_v<U, T>)
            return Ref<U>(TryGet());
        else
            return Ref<U>(dynamic_cast<U*>(TryGet()));
    }

    // Handles compare like engine objects: two dead handles (or a dead and a null one) are equal.
    template <class U> bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(AsObject()) == static_cast<const void*>(other.AsObject());
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }
    bool operator==(const T* other) const { return TryGet() == other; }

    Detail::ObjectControl* ControlBlock() const { return _control; }
    T* Unchecked() const { return _ptr; }
    const Object* AsObject() const { return IsAlive() ? _control->object : nullptr; }

private:
    void Acquire() {
        if (_control) ++_control->handles;
    }
// g++ 12 at -O3 reports the handle count read after a delete on paths where the count kept the
// block alive (a false positive the sanitised build checks for real); only here is it silenced.
// clang has no such warning.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
    void Release() {
        Detail::ObjectControl* control = std::exchange(_control, nullptr);
        if (control && --control->handles == 0 && !control->object) delete control;
    }
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    Detail::ObjectControl* _control = nullptr;
    T* _ptr = nullptr;
};

template <class T> Ref(T*) -> Ref<T>;

// True when the handle points at a living object (the engine's "is not null").
template <class T> bool Alive(const Ref<T>& ref) {
    return ref.IsAlive();
}

} // namespace Engine

// Hashes what == compares: the living object, so that every dead or null handle hashes alike. A
// handle's hash changes when its object goes; containers that must find a handle again after
// that key it by its control block instead.
template <class T> struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& r) const noexcept {
        return std::hash<const void*>()(static_cast<const void*>(r.AsObject()));
    }
};
