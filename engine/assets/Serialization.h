#pragma once
// Value converters: how each C++ value type is read from JSON, written to JSON, copied when a
// template is instantiated and re-pointed (a reference into the original moves to the copy).
// Every serialised field of a class or record goes through the converter of its C++ type, found
// by std::type_index.
//
// Built in: bool, int, unsigned, std::int64_t, float, double, std::string, Vector2, Vector3,
// Vector4, Quaternion, Color, Ref<GameObject>, Ref<Transform>, some lists of those, and every
// record of the type registry (ENGINE_RECORD); other modules register their own value types
// (curves and gradients in the animation module, eases in the tween module). Anything else is
// registered once, in a .cpp of the module that declares it, and its converter is built from its
// shape (lists, dictionaries keyed by string or enum, Ref<T>, ReactiveProperty<T>, enums):
//     ENGINE_SERIALIZABLE(std::vector<UnitStats>, Engine::Ref<CCell>, std::map<SoundTypes,
//     AudioClipParameters>);
// Types of another shape get a converter written by hand with Serialization::Register.
//
// JSON forms: numbers (integers must be whole and in range), booleans, strings; enums by name or
// number (written as numbers); vectors as arrays of 2, 3 or 4 numbers; quaternions as Euler
// degrees [x, y, z] or as [x, y, z, w]; colours as [r, g, b], [r, g, b, a] (0..1) or "#RRGGBB",
// "#RRGGBBAA"; curves as {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]};
// gradients as {"colorKeys": [{"time", "color"}, ...], "alphaKeys": [{"time", "alpha"}, ...]};
// lists as arrays; records and dictionaries as objects; references as null, {"ref": "Root/Child"}
// (an object of the same file, or its first component of the field's class) or
// {"asset": "Prefabs/Bullet"} (another asset, by resource path).
#include "engine/assets/AssetError.h"
#include "engine/assets/Fwd.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

// Objects keep their members in the order they were read or written (declared order for records).
using Json = nlohmann::ordered_json;

struct ValueConverter {
    std::string expected; // what the JSON must hold, for refusals: "a number"
    std::function<void(const Json& json, void* value, ReadContext& context)> read;
    std::function<Json(const void* value)> write; // empty for values that cannot be saved (references)
    std::function<void(void* to, const void* from)> assign;
    std::function<void(void* value, const Repointer& copies)> repoint; // empty: the value holds no references
};

// A serialised field with the converter of its type.
struct FieldBinding {
    const FieldInfo* field;
    const ValueConverter* converter;
};

// The state of one read: the file, the JSON path being read and how references resolve. Every
// refusal names the file, the path and what was expected, in one AssetError.
class ReadContext {
public:
    enum class UnknownKeys { Refuse, Ignore };
    ReadContext(std::string file, UnknownKeys unknownKeys);
    virtual ~ReadContext() = default;
    ReadContext(const ReadContext&) = delete;
    ReadContext& operator=(const ReadContext&) = delete;

    // ---- Refusals: throw AssetError "<file>: <path>: expected <expected>, got <json>".
    [[noreturn]] void Fail(std::string_view expected, const Json& got) const;
    // "<file>: <path>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;
    // "<file>: <path>", the place being read.
    std::string Where() const;
    UnknownKeys Policy() const { return _unknownKeys; }

    // ---- Walking: a Step names the member or element being read while it lives.
    // Keys must outlive the step (they are the JSON's own keys or literals).
    class Step {
    public:
        Step(ReadContext& context, std::string_view key);
        Step(ReadContext& context, std::size_t index);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        ReadContext& _context;
    };
    // Reads `json` into `value` through the converter of `type`; refused when it has none.
    void Read(const Json& json, void* value, std::type_index type);
    template <class T> void Read(const Json& json, T& value) { Read(json, &value, typeid(T)); }
    // Reads an object's members into the serialised fields of `owner` (the most derived object of
    // an instance of `type`); members named in `reserved` are the caller's.
    void ReadFields(const Json& json, void* owner, const TypeInfo& type,
                    std::initializer_list<std::string_view> reserved = {});

    // ---- Objects of fixed members, for converters written by hand.
    struct Member {
        std::string_view name;
        void* value;
        std::type_index type;
        bool required;
    };
    template <class T> static Member Required(std::string_view name, T& value) {
        return {name, &value, typeid(T), true};
    }
    template <class T> static Member Optional(std::string_view name, T& value) {
        return {name, &value, typeid(T), false};
    }
    // Reads an object of these members; `expected` describes it in refusals.
    void ReadMembers(const Json& json, std::string_view expected, std::initializer_list<Member> members);
    // Refuses (unless unknown keys are ignored) a member whose name is not in `allowed`.
    void CheckMembers(const Json& json, std::initializer_list<std::string_view> allowed);

    // ---- References: only readers of objects and assets resolve them; these refuse.
    // The object at `path` in the file being read, as a `type`: the object, its transform or its
    // first component of that class.
    virtual Object* FindInFile(std::string_view path, const TypeInfo& type);
    // The asset at resource `path`, as a `type`.
    virtual Object* LoadAsset(std::string_view path, const TypeInfo& type);

private:
    struct Token {
        std::string_view key;
        std::size_t index = 0;
        bool isIndex = false;
    };
    std::string _file;
    UnknownKeys _unknownKeys;
    std::vector<Token> _path;
};

// Where each part of an original hierarchy went in its copy; references to anything else stay.
class Repointer {
public:
    void Reserve(std::size_t count) { _copies.reserve(count); }
    void Add(const Object& original, Object& copy) { _copies.emplace(&original, &copy); }
    // The copy of `original`, or null when `original` lies outside the copied hierarchy.
    Object* CopyOf(const Object* original) const {
        auto it = _copies.find(original);
        return it == _copies.end() ? nullptr : it->second;
    }
    // `ref` moved to the copy when it points inside the original.
    template <class T> void Repoint(Ref<T>& ref) const {
        if (Object* copy = CopyOf(ref.AsObject())) ref = Ref<T>(static_cast<T*>(copy));
    }

private:
    std::unordered_map<const Object*, Object*> _copies;
};

namespace Serialization {
// Adds the converter of a C++ type, or replaces the one it had.
void Register(std::type_index type, ValueConverter converter);
// The converter of `type`: registered, or made for a record of the type registry; null if none.
const ValueConverter* Find(std::type_index type);
// The serialised fields of `type` with their converters, base fields first. Throws
// InvalidOperationException naming the first field whose type has no converter.
const std::vector<FieldBinding>& Bindings(const TypeInfo& type);
// Readable C++ name of a type ("std::vector<Engine::Ref<Engine::Transform>>").
std::string TypeName(std::type_index type);
// Registers a converter for each type from its shape, and for the types it is made of.
template <class... T> void Use();
// Registers a converter written by hand; `read` refuses bad JSON through the context.
template <class T>
void Register(std::string expected, std::function<void(const Json&, T&, ReadContext&)> read,
              std::function<Json(const T&)> write);
} // namespace Serialization

} // namespace Engine

#include "engine/assets/detail/Shapes.h"

#define ENGINE_DETAIL_SERIALIZABLE_CONCAT2(a, b) a##b
#define ENGINE_DETAIL_SERIALIZABLE_CONCAT(a, b) ENGINE_DETAIL_SERIALIZABLE_CONCAT2(a, b)
// Registers the converters of field types at load time, in one .cpp of their module.
#define ENGINE_SERIALIZABLE(...)                                                                             \
    static const bool ENGINE_DETAIL_SERIALIZABLE_CONCAT(engineSerializable_, __COUNTER__) =                  \
        (::Engine::Serialization::Use<__VA_ARGS__>(), true)
