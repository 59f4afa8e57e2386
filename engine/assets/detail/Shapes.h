/*
 * Chooses a type-erased converter, a set of functions over void*, for a C++ type at compile time
 * and registers it under the type's type_index. Use passes its types to UseOne, which skips those
 * that have a converter and sends the others to Build; Build sees to the element, value or key
 * types first, then registers the outer type. When a converter runs, it finds the converters of
 * its inner types again by type_index, so the registry is the state they share. For a record only
 * StaticType is called here.
 */
#pragma once
// The shapes Serialization::Use builds converters for: enums, Ref<T>, lists, ReactiveProperty<T>,
// dictionaries keyed by string or enum, and records. Included by Serialization.h.
#include "engine/anim/Fwd.h"
#include "engine/assets/detail/EnumTable.h"
#include "engine/core/Math.h"
#include "engine/core/TypeName.h"
#include "engine/rx/Fwd.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::Serialization::Detail {

// The value types whose converters are built in.
template <class T>
concept Builtin = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, unsigned> ||
    std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>;

// A value type whose own module registers its converter (Serialization::Register) declares beside
// it, in its namespace, `void SerializedByItsModule(const T*);` (a declaration only: it is found by
// argument-dependent lookup and never called).
template <class T>
concept ByItsModule = requires(const T* value) {
    SerializedByItsModule(value);
};

// These traits match the exact templates only. The member alias (Element, Target, Value) exists
// just in the matching case, so test ::value with `if constexpr` before naming it.
template <class T> struct ListOf : std::false_type {};
template <class U, class A> struct ListOf<std::vector<U, A>> : std::true_type { using Element = U; };
template <class T> struct RefOf : std::false_type {};
template <class U> struct RefOf<Ref<U>> : std::true_type { using Target = U; };
template <class T> struct PropertyOf : std::false_type {};
template <class U> struct PropertyOf<ReactiveProperty<U>> : std::true_type { using Value = U; };

// The keys must be strings or enums because a JSON object's names are strings. A std::map<int, T>
// does not match and ends at the static_assert in Build; a std::set has no mapped_type and does
// not match either.
template <class T>
concept Dictionary = requires {
    typename T::key_type;
    typename T::mapped_type;
}
&&(std::is_same_v<typename T::key_type, std::string> || std::is_enum_v<typename T::key_type>);

// Types derived from Object are kept out although they have a StaticType too: a field points at
// them through Ref<T> and does not hold them by value.
template <class T>
concept Record = !std::is_base_of_v<Object, T> && requires {
    { T::StaticType() } -> std::same_as<const TypeInfo&>;
};

// Depends on the template parameter so that the static_assert in Build fires only when that branch
// is instantiated for a type, not when the template is merely parsed.
template <class> inline constexpr bool Unsupported = false;

// Whether a value of T can point at an object, so that a copy must re-point it.
template <class T> constexpr bool MayHoldReferences() {
    // The answer follows the nesting: a std::vector<ReactiveProperty<Ref<U>>> goes list, property,
    // reference and gives true, while a std::vector<int> gives false and its converter gets no
    // repoint. True means only "perhaps", so the callers still check at run time that the inner
    // converter has a repoint.
    if constexpr (RefOf<T>::value || Record<T>)
        return true; // a record's fields are known at run time only
    else if constexpr (ListOf<T>::value)
        return MayHoldReferences<typename ListOf<T>::Element>();
    else if constexpr (PropertyOf<T>::value)
        return MayHoldReferences<typename PropertyOf<T>::Value>();
    else if constexpr (Dictionary<T>)
        return MayHoldReferences<typename T::mapped_type>();
    else
        return false;
}

bool Registered(std::type_index type);
// The converter of `type`, or a refusal at the context's place when it has none.
const ValueConverter& Require(std::type_index type, ReadContext& context);
// The value as JSON; throws std::invalid_argument for types that cannot be written.
Json Write(const void* value, std::type_index type);
// The object a reference names, checked to be a `type`; null for JSON null.
Object* ResolveReference(const Json& json, const TypeInfo& type, ReadContext& context);
// The enum functions take a type_index and carry the value as 64 bits, so they need no template;
// the callers cast to and from the enum.
std::int64_t ReadEnum(const Json& json, std::type_index type, ReadContext& context);
std::int64_t ReadEnumKey(const std::string& key, std::type_index type, ReadContext& context);
std::string EnumKeyText(std::int64_t value, std::type_index type);
std::string ExpectedOf(std::type_index type);

// Both pointers must point at a live T; nothing checks it. A copied Ref still names the original's
// target until repoint runs on the copy.
template <class T> void AssignCopy(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

// Does nothing when T has no converter or its converter has no repoint.
template <class T> void RepointWith(void* value, const Repointer& copies) {
    if (const ValueConverter* converter = Find(typeid(T)); converter && converter->repoint)
        converter->repoint(value, copies);
}

// A value is written as its number. The same enum as a dictionary key goes through EnumKeyText
// instead, since a key has to be text.
template <class E> ValueConverter EnumConverter() {
    ValueConverter c;
    c.expected = "a name of " + FullTypeName<E>();
    c.read = [](const Json& json, void* value, ReadContext& context) {
        *static_cast<E*>(value) = static_cast<E>(ReadEnum(json, typeid(E), context));
    };
    c.write = [](const void* value) {
        return Json(static_cast<std::int64_t>(*static_cast<const E*>(value)));
    };
    c.assign = AssignCopy<E>;
    return c;
}

// Sets no write, so a reference has no JSON form to be saved in.
template <class U> ValueConverter RefConverter() {
    static_assert(std::is_base_of_v<Object, U>, "Ref<T> fields need T derived from Engine::Object");
    ValueConverter c;
    c.expected = "a reference to a " + ShortTypeName<U>();
    c.read = [](const Json& json, void* value, ReadContext& context) {
        // The static_cast below is unchecked; it relies on ResolveReference having compared the
        // object with U's type. A JSON null arrives as a null pointer and gives an empty Ref.
        Object* target = ResolveReference(json, U::StaticType(), context);
        *static_cast<Ref<U>*>(value) = Ref<U>(static_cast<U*>(target));
    };
    c.assign = AssignCopy<Ref<U>>;
    c.repoint = [](void* value, const Repointer& copies) { copies.Repoint(*static_cast<Ref<U>*>(value)); };
    return c;
}

template <class L> ValueConverter ListConverter() {
    using U = typename ListOf<L>::Element;
    ValueConverter c;
    c.expected = "a list";
    c.read = [](const Json& json, void* value, ReadContext& context) {
        if (!json.is_array()) context.Fail("a list", json);
        // Fetched once for the whole list and before clear(), so that a missing element converter
        // is refused while the list still has its old items.
        const ValueConverter& element = Require(typeid(U), context);
        auto& list = *static_cast<L*>(value);
        // Clearing before resizing makes each element a fresh default. With resize alone, whatever
        // an element's reader leaves untouched would keep the value of the old item at that index.
        list.clear();
        list.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            // Lives for one turn of the loop, so a refusal inside the element is reported at index
            // i.
            ReadContext::Step step(context, i);
            if constexpr (std::is_same_v<U, bool>) { // std::vector<bool> has no element addresses
                bool item = false;
                element.read(json[i], &item, context);
                list[i] = item;
            } else {
                element.read(json[i], &list[i], context);
            }
        }
    };
    c.write = [](const void* value) {
        // Starts as an array, so an empty list is written as [] and not as null.
        Json out = Json::array();
        for (const auto& item : *static_cast<const L*>(value)) {
            if constexpr (std::is_same_v<U, bool>) { // std::vector<bool> hands out proxies, not elements
                const bool flag = item;
                out.push_back(Write(&flag, typeid(U)));
            } else {
                out.push_back(Write(&item, typeid(U)));
            }
        }
        return out;
    };
    c.assign = AssignCopy<L>;
    // Besides saving work, this keeps the loop below from being instantiated for
    // std::vector<bool>, whose proxies cannot bind to `U&`.
    if constexpr (MayHoldReferences<U>()) {
        c.repoint = [](void* value, const Repointer& copies) {
            const ValueConverter* element = Find(typeid(U));
            if (!element || !element->repoint) return;
            for (U& item : *static_cast<L*>(value))
                element->repoint(&item, copies);
        };
    }
    return c;
}

// A property looks in JSON just like its value, with no wrapper around it.
template <class P> ValueConverter PropertyConverter() {
    using V = typename PropertyOf<P>::Value;
    ValueConverter c;
    // Asks for V's text while the converter is being built, which is why Build calls UseOne for V
    // first.
    c.expected = ExpectedOf(typeid(V));
    c.read = [](const Json& json, void* value, ReadContext& context) {
        // Reads into a separate V and sets the property once at the end, so a failed read leaves
        // the property with its old value.
        V read{};
        context.Read(json, read);
        static_cast<P*>(value)->Value(std::move(read));
    };
    c.write = [](const void* value) { return Write(&static_cast<const P*>(value)->Value(), typeid(V)); };
    // Copies the value only, through the property's own setter; the property object itself is not
    // assigned.
    c.assign = [](void* to, const void* from) {
        static_cast<P*>(to)->Value(static_cast<const P*>(from)->Value());
    };
    if constexpr (MayHoldReferences<V>()) {
        c.repoint = [](void* value, const Repointer& copies) {
            auto& property = *static_cast<P*>(value);
            // The value is repointed in a local copy and handed back through the setter, because
            // the property is changed only through Value().
            V current = property.Value();
            RepointWith<V>(&current, copies);
            property.Value(std::move(current));
        };
    }
    return c;
}

template <class K> K ReadKey(const std::string& key, ReadContext& context) {
    if constexpr (std::is_enum_v<K>)
        return static_cast<K>(ReadEnumKey(key, typeid(K), context));
    else
        return key;
}

template <class K> std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>)
        return EnumKeyText(static_cast<std::int64_t>(key), typeid(K));
    else
        return key;
}

template <class M> ValueConverter DictionaryConverter() {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    ValueConverter c;
    c.expected = "an object of entries";
    c.read = [](const Json& json, void* value, ReadContext& context) {
        if (!json.is_object()) context.Fail("an object of entries", json);
        auto& map = *static_cast<M*>(value);
        map.clear();
        // The map was emptied above, so entries from before the read do not survive, and a failure
        // midway leaves the entries read so far.
        for (auto it = json.begin(); it != json.end(); ++it) {
            ReadContext::Step step(context, it.key());
            auto [slot, added] = map.try_emplace(ReadKey<K>(it.key(), context));
            // Two different names can give one enum value, for example when two enumerators share
            // a number. The second is refused instead of silently replacing the first.
            if (!added) context.Fail("a key that names an entry already given");
            context.Read(it.value(), slot->second);
        }
    };
    c.write = [](const void* value) {
        Json out = Json::object();
        for (const auto& [key, item] : *static_cast<const M*>(value))
            out[KeyText(key)] = Write(&item, typeid(V));
        return out;
    };
    c.assign = AssignCopy<M>;
    if constexpr (MayHoldReferences<V>()) {
        // Only the mapped values are visited: keys are strings or enums and hold no references.
        c.repoint = [](void* value, const Repointer& copies) {
            const ValueConverter* item = Find(typeid(V));
            if (!item || !item->repoint) return;
            for (auto& entry : *static_cast<M*>(value))
                item->repoint(&entry.second, copies);
        };
    }
    return c;
}

// Declared ahead because Build and UseOne call each other for nested types.
template <class T> void UseOne();

// Registers T's converter from its shape.
template <class T> void Build() {
    if constexpr (Record<T>) {
        // Does not descend into the fields, so a record that contains a list of itself does not
        // recurse here.
        T::StaticType(); // the type registry now knows it; its converter is made on first use
    } else if constexpr (std::is_enum_v<T>) {
        Serialization::Register(typeid(T), EnumConverter<T>());
    } else if constexpr (RefOf<T>::value) {
        Serialization::Register(typeid(T), RefConverter<typename RefOf<T>::Target>());
    } else if constexpr (ListOf<T>::value) {
        // Inner type first. For std::vector<Ref<U>> this registers Ref<U>, and the next line the
        // list; for std::vector<int> it does nothing, int being built in.
        UseOne<typename ListOf<T>::Element>();
        Serialization::Register(typeid(T), ListConverter<T>());
    } else if constexpr (PropertyOf<T>::value) {
        UseOne<typename PropertyOf<T>::Value>();
        Serialization::Register(typeid(T), PropertyConverter<T>());
    } else if constexpr (Dictionary<T>) {
        UseOne<typename T::key_type>();
        UseOne<typename T::mapped_type>();
        Serialization::Register(typeid(T), DictionaryConverter<T>());
    } else {
        static_assert(Unsupported<T>,
                      "no converter shape for this type: give it one with Serialization::Register");
    }
}

template <class T> void UseOne() {
    // Must be `if constexpr`: for a built-in such as float, merely instantiating Build would hit
    // its static_assert. The run-time test below then keeps an existing converter from being
    // replaced.
    if constexpr (!Builtin<T> && !ByItsModule<T>) {
        if (!Registered(typeid(T))) Build<T>();
    }
}

} // namespace Engine::Serialization::Detail

namespace Engine::Serialization {

// The fold runs from left to right, and an empty list of types is allowed and does nothing.
template <class... T> void Use() {
    (Detail::UseOne<T>(), ...);
}

template <class T>
void Register(std::string expected, std::function<void(const Json&, T&, ReadContext&)> read,
              std::function<Json(const T&)> write) {
    ValueConverter c;
    c.expected = std::move(expected);
    c.read = [read = std::move(read)](const Json& json, void* value, ReadContext& context) {
        read(json, *static_cast<T*>(value), context);
    };
    // An empty `write` leaves c.write unset, which marks T as a type that can be read but not
    // written.
    if (write)
        c.write = [write = std::move(write)](const void* value) {
            return write(*static_cast<const T*>(value));
        };
    // T must be copy-assignable. No repoint is set, so references inside a T registered this way
    // are not re-pointed in a copy.
    c.assign = Detail::AssignCopy<T>;
    Register(typeid(T), std::move(c));
}

} // namespace Engine::Serialization
