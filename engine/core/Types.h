#pragma once
// The type registry: every engine-visible class and record with its dotted name, short name,
// base, abstract flag, factory, serialised fields, class attributes and the engine hooks it
// declares itself. Classes join it through ENGINE_TYPE (inside the class) and ENGINE_REGISTER
// (in one .cpp, so that the class is known before anything asks for it by name). Interfaces (plain
// abstract classes that components implement beside their one base) join through ENGINE_INTERFACE,
// so that look-ups by a class known only at run time find their implementers too.
#include "engine/core/Fwd.h"
#include "engine/core/TypeName.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

// One serialised field: its name, its C++ type and how to reach it inside an owner.
struct FieldInfo {
    std::string name;
    std::type_index type;
    std::function<void*(void*)> address;
};

// A method without arguments that content may name (a tab's callback, an animation event): its
// name and how to call it on an instance of the class.
struct MethodInfo {
    std::string name;
    std::function<void(Object&)> invoke;
};

// A class attribute with its arguments (types are stored as std::type_index).
struct AttributeInfo {
    std::string name;
    std::vector<std::any> args;
};

struct TypeInfo {
    std::string fullName;
    std::string shortName;
    std::type_index id;
    const TypeInfo* base = nullptr;
    bool isAbstract = false;
    std::function<std::unique_ptr<Object>()> factory; // empty for abstract types and plain records
    std::vector<FieldInfo> fields;                    // base fields first
    std::vector<AttributeInfo> attributes;            // this class's own attributes
    std::vector<std::string> declaredHooks;           // engine hooks this class declares itself
    // Set for interfaces only: whether an object implements this interface.
    std::function<bool(const Object&)> implementedBy;
    std::vector<MethodInfo> methods; // this class's own bindable methods

    // True when this type is `other` or derives from it (the base chain; interfaces aside).
    bool IsA(const TypeInfo& other) const;
    // True when the object's class is this type or derives from it, or implements this interface.
    bool IsInstance(const Object& object) const;
    const AttributeInfo* FindAttribute(std::string_view name) const;
    const FieldInfo* FindField(std::string_view name) const;
    // The bindable method of that exact name, this class's own first, then its bases'; null when
    // none has it.
    const MethodInfo* FindMethod(std::string_view name) const;
};

namespace Types {
// Lookup by full dotted name or short name; null when unknown.
const TypeInfo* Find(std::string_view name);
const TypeInfo* Find(std::type_index id);
// Every registered non-abstract type deriving from `base` (base excluded), in registration order.
std::vector<const TypeInfo*> ConcreteSubtypes(const TypeInfo& base);
// Adds a type; registering one C++ type twice returns the first entry.
TypeInfo& Add(TypeInfo info);
} // namespace Types

// Fluent description of a type's fields and attributes, used in a class's Describe function.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    template <class Owner, class V> TypeBuilder& Field(std::string name, V Owner::*member) {
        _info.fields.push_back({std::move(name), std::type_index(typeid(V)), [member](void* owner) -> void* {
                                    return &(static_cast<T*>(owner)->*member);
                                }});
        return *this;
    }
    // A method without arguments that content may name; a Describe inside the class may list
    // private ones too.
    template <class Owner> TypeBuilder& Method(std::string name, void (Owner::*method)()) {
        _info.methods.push_back(
            {std::move(name), [method](Object& object) { (dynamic_cast<T&>(object).*method)(); }});
        return *this;
    }
    template <class... Args> TypeBuilder& Attribute(std::string name, Args&&... args) {
        _info.attributes.push_back({std::move(name), {std::any(std::forward<Args>(args))...}});
        return *this;
    }

private:
    TypeInfo& _info;
};

namespace Detail {
template <class M> struct MemberOwner;
template <class R, class C, class... A> struct MemberOwner<R (C::*)(A...)> { using type = C; };
template <class R, class C, class... A> struct MemberOwner<R (C::*)(A...) const> { using type = C; };
template <class R, class C, class... A> struct MemberOwner<R (C::*)(A...) noexcept> { using type = C; };
} // namespace Detail

template <class T, class Base> const TypeInfo& RegisterType() {
    TypeInfo info{FullTypeName<T>(),
                  ShortTypeName<T>(),
                  std::type_index(typeid(T)),
                  nullptr,
                  false,
                  {},
                  {},
                  {},
                  {},
                  {},
                  {}};
    if constexpr (!std::is_void_v<Base>) {
        info.base = &Base::StaticType();
        info.fields = info.base->fields;
    }
    info.isAbstract = std::is_abstract_v<T>;
    if constexpr (std::is_base_of_v<Object, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>)
        info.factory = [] { return std::unique_ptr<Object>(new T()); };
    if constexpr (requires { T::DeclaredHookNames(); }) info.declaredHooks = T::DeclaredHookNames();
    TypeInfo& added = Types::Add(std::move(info));
    if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) {
        if (added.fields.size() == (added.base ? added.base->fields.size() : 0) && added.attributes.empty() &&
            added.methods.empty()) {
            TypeBuilder<T> builder(added);
            T::Describe(builder);
        }
    }
    return added;
}

template <class I> const TypeInfo& RegisterInterface() {
    TypeInfo info{FullTypeName<I>(),
                  ShortTypeName<I>(),
                  std::type_index(typeid(I)),
                  nullptr,
                  true,
                  {},
                  {},
                  {},
                  {},
                  {},
                  {}};
    info.implementedBy = [](const Object& object) { return dynamic_cast<const I*>(&object) != nullptr; };
    return Types::Add(std::move(info));
}

} // namespace Engine

// The engine hooks a class declares itself, found inside the class so that protected and private
// declarations count too.
#define ENGINE_DETAIL_HOOK(Self, hook)                                                                       \
    if constexpr (requires { &Self::hook; }) {                                                               \
        if constexpr (std::is_same_v<typename ::Engine::Detail::MemberOwner<decltype(&Self::hook)>::type,    \
                                     Self>)                                                                  \
            names.push_back(#hook);                                                                          \
    }

// Declares a registered type inside its class body: ENGINE_TYPE(MyClass, MyBase).
// Leaves the access at private. An optional `static void Describe(Engine::TypeBuilder<Self>&)` adds
// fields and attributes.
#define ENGINE_TYPE(Self, ...)                                                                               \
public:                                                                                                      \
    static const ::Engine::TypeInfo& StaticType() {                                                          \
        static const ::Engine::TypeInfo& info = ::Engine::RegisterType<Self, __VA_ARGS__>();                 \
        return info;                                                                                         \
    }                                                                                                        \
    const ::Engine::TypeInfo& GetType() const override {                                                     \
        return StaticType();                                                                                 \
    }                                                                                                        \
    template <class EngineSelf = Self> static std::vector<std::string> DeclaredHookNames() {                 \
        std::vector<std::string> names;                                                                      \
        ENGINE_DETAIL_HOOK(EngineSelf, Awake)                                                                \
        ENGINE_DETAIL_HOOK(EngineSelf, Start)                                                                \
        ENGINE_DETAIL_HOOK(EngineSelf, OnEnable)                                                             \
        ENGINE_DETAIL_HOOK(EngineSelf, OnDisable)                                                            \
        ENGINE_DETAIL_HOOK(EngineSelf, OnDestroy)                                                            \
        ENGINE_DETAIL_HOOK(EngineSelf, Update)                                                               \
        ENGINE_DETAIL_HOOK(EngineSelf, LateUpdate)                                                           \
        ENGINE_DETAIL_HOOK(EngineSelf, FixedUpdate)                                                          \
        return names;                                                                                        \
    }                                                                                                        \
                                                                                                             \
private:

// A plain serialisable record (no Object base): ENGINE_RECORD(UnitStats).
#define ENGINE_RECORD(Self)                                                                                  \
public:                                                                                                      \
    static const ::Engine::TypeInfo& StaticType() {                                                          \
        static const ::Engine::TypeInfo& info = ::Engine::RegisterType<Self, void>();                        \
        return info;                                                                                         \
    }                                                                                                        \
                                                                                                             \
private:

// An interface that components implement (no Object base): ENGINE_INTERFACE(IPoolable) inside it,
// ENGINE_REGISTER(IPoolable) in one .cpp; its header includes engine/core/Object.h.
#define ENGINE_INTERFACE(Self)                                                                               \
public:                                                                                                      \
    static const ::Engine::TypeInfo& StaticType() {                                                          \
        static const ::Engine::TypeInfo& info = ::Engine::RegisterInterface<Self>();                         \
        return info;                                                                                         \
    }                                                                                                        \
                                                                                                             \
private:

#define ENGINE_DETAIL_CONCAT2(a, b) a##b
#define ENGINE_DETAIL_CONCAT(a, b) ENGINE_DETAIL_CONCAT2(a, b)
// Registers a type at load time, in one .cpp file of its library: ENGINE_REGISTER(MyClass).
#define ENGINE_REGISTER(...)                                                                                 \
    static const bool ENGINE_DETAIL_CONCAT(engineRegistered_, __COUNTER__) = (__VA_ARGS__::StaticType(), true)
