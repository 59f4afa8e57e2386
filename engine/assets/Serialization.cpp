/*
 * Turns JSON into C++ values and back through a table of converters keyed by C++ type. A
 * ReadContext finds the converter for a value's type and calls its read, which calls back into the
 * same context for nested fields and references. On the way down the context keeps a path of keys
 * and indices, from which Fail builds its message. A type that has a field table but no registered
 * converter gets one made from its fields at the first look-up. The table is a single shared
 * object, filled with the built-in types on first use.
 */
#include "engine/assets/Serialization.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <utility>

namespace Engine {
namespace {

// Bindings hold pointers to converters in the other map. That works because an unordered_map never
// moves its elements when it grows; another container, or erasing a converter, would leave those
// pointers dangling.
struct Registry {
    std::unordered_map<std::type_index, ValueConverter> converters;
    std::unordered_map<const TypeInfo*, std::vector<FieldBinding>> bindings;
};

void AddBuiltins(Registry& registry);

Registry& Table() {
    // The built-ins go into the local `r` because calling Table() from inside this initialiser
    // would re-enter it. They are in place before the first Register, so a registration for a
    // built-in type replaces the built-in.
    static Registry registry = [] {
        Registry r;
        AddBuiltins(r);
        return r;
    }();
    return registry;
}

// ---------------------------------------------------------------- built-in values

std::string Shown(const Json& json) {
    std::string text = json.dump();
    // Keeps messages to one short line: a text of 61 bytes becomes its first 57 and "...", 60 in
    // all.
    return text.size() <= 60 ? text : text.substr(0, 57) + "...";
}

// `write` may be null for values that are only read (the keys of curves and gradients).
template <class T>
ValueConverter Plain(std::string expected, void (*read)(const Json&, T&, ReadContext&),
                     Json (*write)(const T&)) {
    ValueConverter c;
    c.expected = std::move(expected);
    // The type is erased here: `value` must point to a live T, which holds as long as the
    // converter is stored under typeid(T).
    c.read = [read](const Json& json, void* value, ReadContext& context) {
        read(json, *static_cast<T*>(value), context);
    };
    // With no writer `c.write` stays empty, which Serialization::Detail::Write tests for before
    // calling.
    if (write) c.write = [write](const void* value) { return write(*static_cast<const T*>(value)); };
    c.assign = Serialization::Detail::AssignCopy<T>;
    return c;
}

template <class I> void ReadInteger(const Json& json, I& value, ReadContext& context, const char* expected) {
    // Unsigned is asked first because is_number_integer() is also true for unsigned numbers, and
    // one above the int64 maximum would not fit the second branch. in_range then checks against I:
    // 3000000000 is refused for int but read for unsigned, and -1 the other way round. 5.0 is
    // stored as a floating number and is refused for both.
    if (json.is_number_unsigned()) {
        const auto v = json.get<std::uint64_t>();
        if (std::in_range<I>(v)) return void(value = static_cast<I>(v));
    } else if (json.is_number_integer()) {
        const auto v = json.get<std::int64_t>();
        if (std::in_range<I>(v)) return void(value = static_cast<I>(v));
    }
    context.Fail(expected, json);
}

double ReadNumber(const Json& json, ReadContext& context, const char* expected) {
    if (!json.is_number()) context.Fail(expected, json);
    return json.get<double>();
}

float ReadSingle(const Json& json, ReadContext& context) {
    const double v = ReadNumber(json, context, "a number");
    // The range is checked while the value is still a double, since converting one beyond float's
    // range is undefined. 1e39 is refused, as FLT_MAX is about 3.4e38.
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) context.Fail("a number in the range of float", json);
    return static_cast<float>(v);
}

// The float's shortest text read back as a double, so that 0.1f is written as 0.1.
Json WriteSingle(float value) {
    return Json(std::strtod(Numbers::ToText(value).c_str(), nullptr));
}

// Takes an array of exactly N numbers. Elements are stored as they are read, so when the third one
// is bad the first two have already been written to `out`. Callers pass the address of a first
// member such as &v.x, which relies on the components lying next to each other.
template <int N> void ReadFloats(const Json& json, float* out, ReadContext& context, const char* expected) {
    if (!json.is_array() || json.size() != N) context.Fail(expected, json);
    for (int i = 0; i < N; ++i) {
        if (!json[i].is_number()) context.Fail(expected, json);
        out[i] = static_cast<float>(json[i].get<double>());
    }
}

Json WriteFloats(const float* values, int count) {
    Json out = Json::array();
    for (int i = 0; i < count; ++i)
        out.push_back(WriteSingle(values[i]));
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr const char* ColorExpected = "a colour: [r, g, b], [r, g, b, a] or \"#RRGGBB\", \"#RRGGBBAA\"";

void ReadColor(const Json& json, Color& color, ReadContext& context) {
    // Alpha starts at 1, so "#RRGGBB" and [r, g, b], which never write c[3], give an opaque
    // colour.
    float c[4] = {0, 0, 0, 1};
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') context.Fail(ColorExpected, json);
        // Each channel takes two digits after the '#'. "#FF8000" gives 255/255 = 1, 128/255 =
        // about 0.502 and 0. The size test above (7 or 9) keeps text[i + 1] inside the string and
        // `channel` at 3 or below.
        for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
            const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
            if (high < 0 || low < 0) context.Fail(ColorExpected, json);
            c[channel] = static_cast<float>(high * 16 + low) / 255.0f;
        }
    } else if (json.is_array() && json.size() == 3) {
        ReadFloats<3>(json, c, context, ColorExpected);
    } else {
        // Values of every other kind come here too, and ReadFloats refuses them with the colour
        // message.
        ReadFloats<4>(json, c, context, ColorExpected);
    }
    color = {c[0], c[1], c[2], c[3]};
}

constexpr const char* QuaternionExpected = "a rotation: Euler degrees [x, y, z] or a quaternion [x, y, z, w]";

void ReadQuaternion(const Json& json, Quaternion& q, ReadContext& context) {
    float v[4] = {0, 0, 0, 1};
    // The element count picks the form: three numbers are Euler angles in degrees, four are a
    // quaternion.
    if (json.is_array() && json.size() == 3) {
        ReadFloats<3>(json, v, context, QuaternionExpected);
        q = Quaternions::Euler(v[0], v[1], v[2]);
        return;
    }
    ReadFloats<4>(json, v, context, QuaternionExpected);
    // The constructor takes w first while the file has it last, hence v[3] in front.
    Quaternion read(v[3], v[0], v[1], v[2]);
    // A quaternion of length near zero has no direction, and normalising it would divide by about
    // zero. Other lengths are accepted and scaled: [0, 0, 0, 2] becomes [0, 0, 0, 1].
    if (glm::length(read) < 1e-6f) context.Fail(QuaternionExpected, json);
    q = glm::normalize(read);
}

template <class T> void Put(Registry& r, ValueConverter c) {
    r.converters[typeid(T)] = std::move(c);
}

// Fills the registry it is given and must not go through Table(), which is still being built at
// this point. The text passed to Plain is what ExpectedOf reports; the readers pass their own copy
// to Fail, so the two have to be changed together.
void AddBuiltins(Registry& r) {
    using namespace Serialization::Detail;
    Put<bool>(r, Plain<bool>(
                     "true or false",
                     [](const Json& j, bool& v, ReadContext& c) {
                         if (!j.is_boolean()) c.Fail("true or false", j);
                         v = j.get<bool>();
                     },
                     [](const bool& v) { return Json(v); }));
    Put<int>(r, Plain<int>(
                    "a 32-bit integer",
                    [](const Json& j, int& v, ReadContext& c) { ReadInteger(j, v, c, "a 32-bit integer"); },
                    [](const int& v) { return Json(v); }));
    Put<unsigned>(r, Plain<unsigned>(
                         "a 32-bit unsigned integer",
                         [](const Json& j, unsigned& v, ReadContext& c) {
                             ReadInteger(j, v, c, "a 32-bit unsigned integer");
                         },
                         [](const unsigned& v) { return Json(v); }));
    Put<std::int64_t>(r, Plain<std::int64_t>(
                             "a 64-bit integer",
                             [](const Json& j, std::int64_t& v, ReadContext& c) {
                                 ReadInteger(j, v, c, "a 64-bit integer");
                             },
                             [](const std::int64_t& v) { return Json(v); }));
    Put<float>(r, Plain<float>(
                      "a number", [](const Json& j, float& v, ReadContext& c) { v = ReadSingle(j, c); },
                      [](const float& v) { return WriteSingle(v); }));
    Put<double>(r, Plain<double>(
                       "a number",
                       [](const Json& j, double& v, ReadContext& c) { v = ReadNumber(j, c, "a number"); },
                       [](const double& v) { return Json(v); }));
    Put<std::string>(r, Plain<std::string>(
                            "a string",
                            [](const Json& j, std::string& v, ReadContext& c) {
                                if (!j.is_string()) c.Fail("a string", j);
                                v = j.get<std::string>();
                            },
                            [](const std::string& v) { return Json(v); }));
    Put<Vector2>(r,
                 Plain<Vector2>(
                     "[x, y]",
                     [](const Json& j, Vector2& v, ReadContext& c) { ReadFloats<2>(j, &v.x, c, "[x, y]"); },
                     [](const Vector2& v) { return WriteFloats(&v.x, 2); }));
    Put<Vector3>(
        r, Plain<Vector3>(
               "[x, y, z]",
               [](const Json& j, Vector3& v, ReadContext& c) { ReadFloats<3>(j, &v.x, c, "[x, y, z]"); },
               [](const Vector3& v) { return WriteFloats(&v.x, 3); }));
    Put<Vector4>(
        r, Plain<Vector4>(
               "[x, y, z, w]",
               [](const Json& j, Vector4& v, ReadContext& c) { ReadFloats<4>(j, &v.x, c, "[x, y, z, w]"); },
               [](const Vector4& v) { return WriteFloats(&v.x, 4); }));
    // Written as x, y, z, w, the order the four-number form is read in. A rotation given as Euler
    // angles therefore comes back as a quaternion.
    Put<Quaternion>(r, Plain<Quaternion>(QuaternionExpected, ReadQuaternion, [](const Quaternion& q) {
                        const float v[4] = {q.x, q.y, q.z, q.w};
                        return WriteFloats(v, 4);
                    }));
    Put<Color>(r,
               Plain<Color>(ColorExpected, ReadColor, [](const Color& c) { return WriteFloats(&c.r, 4); }));

    Put<Ref<GameObject>>(r, RefConverter<GameObject>());
    Put<Ref<Transform>>(r, RefConverter<Transform>());
    // Each list type needs its own entry: Find makes converters on demand only for types with a
    // field table, which a std::vector does not have.
    Put<std::vector<int>>(r, ListConverter<std::vector<int>>());
    Put<std::vector<float>>(r, ListConverter<std::vector<float>>());
    Put<std::vector<std::string>>(r, ListConverter<std::vector<std::string>>());
    Put<std::vector<Vector3>>(r, ListConverter<std::vector<Vector3>>());
    Put<std::vector<Ref<GameObject>>>(r, ListConverter<std::vector<Ref<GameObject>>>());
    Put<std::vector<Ref<Transform>>>(r, ListConverter<std::vector<Ref<Transform>>>());
}

// ---------------------------------------------------------------- records

void* FieldOf(const FieldInfo& field, const void* owner) {
    // `address` takes a mutable owner, so the const is cast away. Callers that start from a const
    // object only read through the result.
    return field.address(const_cast<void*>(owner));
}

// Makes the converter of a described type out of those of its fields. The lambdas keep a reference
// to `type`, so it must outlive the table. Fields are looked up when a lambda runs, not here, so a
// record that holds a list of its own type does not recurse while its converter is made.
ValueConverter RecordConverter(const TypeInfo& type) {
    ValueConverter c;
    c.expected = "an object with the fields of " + type.shortName;
    c.read = [&type](const Json& json, void* value, ReadContext& context) {
        context.ReadFields(json, value, type);
    };
    c.write = [&type](const void* value) {
        Json out = Json::object();
        for (const FieldInfo& field : type.fields)
            out[field.name] = Serialization::Detail::Write(FieldOf(field, value), field.type);
        return out;
    };
    c.assign = [&type](void* to, const void* from) {
        // Copies field by field, so members of the class that are missing from its field table
        // keep their old value in `to`.
        for (const FieldBinding& b : Serialization::Bindings(type))
            b.converter->assign(b.field->address(to), FieldOf(*b.field, from));
    };
    c.repoint = [&type](void* value, const Repointer& copies) {
        for (const FieldBinding& b : Serialization::Bindings(type))
            if (b.converter->repoint) b.converter->repoint(b.field->address(value), copies);
    };
    return c;
}

std::string NoConverter(const FieldInfo& field, const TypeInfo& owner) {
    const std::string type = Serialization::TypeName(field.type);
    return "field \"" + field.name + "\" of " + owner.fullName + " is a " + type +
           ", which has no converter: register it with ENGINE_SERIALIZABLE(" + type + ")";
}

// Drops the parts of a demangled name that say nothing to a reader.
std::string Tidy(std::string name) {
    auto replaceAll = [&](const std::string& from, const std::string& to) {
        // The search resumes after the inserted text, so a replacement that contains `from` cannot
        // loop for ever.
        for (std::size_t at = name.find(from); at != std::string::npos; at = name.find(from, at + to.size()))
            name.replace(at, from.size(), to);
    };
    // The full string type goes first: the steps below would strip "__cxx11::" and the allocator
    // from it, and this pattern would no longer match.
    replaceAll("std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
               "std::string");
    replaceAll("std::__cxx11::", "std::");
    for (const std::string tail : {", std::allocator<", ", std::less<"}) {
        for (std::size_t at = name.find(tail); at != std::string::npos; at = name.find(tail)) {
            // `depth` counts the '<' that ends `tail` as open and runs to the '>' that closes it,
            // so nested arguments go too. "std::vector<int, std::allocator<int> >" becomes
            // "std::vector<int >", and the last replacement makes that "std::vector<int>".
            std::size_t end = at + tail.size();
            for (int depth = 1; end < name.size() && depth > 0; ++end)
                depth += name[end] == '<' ? 1 : name[end] == '>' ? -1 : 0;
            name.erase(at, end - at);
        }
    }
    replaceAll(" >", ">");
    return name;
}

} // namespace

// ---------------------------------------------------------------- reading

ReadContext::ReadContext(std::string file, UnknownKeys unknownKeys)
    : _file(std::move(file)), _unknownKeys(unknownKeys) {}

// Gives the current position as a JSON Pointer after the file name: the steps "objects", 0, "name"
// become "/objects/0/name". In a key '~' is written "~0" and '/' is written "~1", so a key "a/b"
// shows as "a~1b" and is not taken for two steps. The root is shown as "/".
std::string ReadContext::Where() const {
    std::string pointer;
    for (const Token& t : _path) {
        pointer += '/';
        if (t.isIndex) {
            pointer += std::to_string(t.index);
            continue;
        }
        for (char c : t.key)
            pointer += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    }
    if (pointer.empty()) pointer = "/";
    return _file.empty() ? pointer : _file + ": " + pointer;
}

// Both forms of Fail throw in every case, and callers rely on that: code after a call may use the
// value that was just checked.
void ReadContext::Fail(std::string_view expected, const Json& got) const {
    throw AssetError(Where() + ": expected " + std::string(expected) + ", got " + Shown(got));
}

void ReadContext::Fail(std::string_view problem) const {
    throw AssetError(Where() + ": " + std::string(problem));
}

// A Step adds one part to the path for as long as it lives. Steps must be scoped objects that end
// in reverse order, because the destructor removes whatever part is last. When an exception
// unwinds them the message is already complete, as Fail calls Where() before it throws.
ReadContext::Step::Step(ReadContext& context, std::string_view key) : _context(context) {
    _context._path.push_back({key, 0, false});
}

ReadContext::Step::Step(ReadContext& context, std::size_t index) : _context(context) {
    _context._path.push_back({{}, index, true});
}

ReadContext::Step::~Step() {
    _context._path.pop_back();
}

void ReadContext::Read(const Json& json, void* value, std::type_index type) {
    // The converter receives this same context, so the values it reads inside this one extend the
    // current path.
    Serialization::Detail::Require(type, *this).read(json, value, *this);
}

// Sets the fields named in the JSON and leaves the others at the value `owner` already has, which
// is how defaults survive. Keys in `reserved` are skipped without a check, so the caller has to
// deal with them.
void ReadContext::ReadFields(const Json& json, void* owner, const TypeInfo& type,
                             std::initializer_list<std::string_view> reserved) {
    if (!json.is_object()) Fail("an object with the fields of " + type.shortName, json);
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
        // Entered before the look-up, so an unknown field is reported at its own key and not at
        // the object around it.
        Step step(*this, key);
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            if (_unknownKeys == UnknownKeys::Ignore) continue;
            std::string names;
            for (const FieldInfo& f : type.fields)
                names += (names.empty() ? "" : ", ") + f.name;
            Fail(type.shortName + " has no field \"" + key + "\"" +
                 (names.empty() ? " (it has none)" : " (its fields: " + names + ")"));
        }
        // Uses Find and not Require, so the message can name the field and its class as well as
        // the type.
        const ValueConverter* converter = Serialization::Find(field->type);
        if (!converter) Fail(NoConverter(*field, type));
        converter->read(it.value(), field->address(owner), *this);
    }
}

// Checks names only and reads nothing. `json` must already be known to be an object, since its
// members are asked for their keys.
void ReadContext::CheckMembers(const Json& json, std::initializer_list<std::string_view> allowed) {
    if (_unknownKeys == UnknownKeys::Ignore) return;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end()) continue;
        std::string names;
        for (std::string_view name : allowed)
            names += (names.empty() ? "" : ", ") + std::string(name);
        Step step(*this, it.key());
        Fail("unknown member \"" + it.key() + "\" (expected " + names + ")");
    }
}

// Reads in the order of `members`, not of the file. A missing optional member leaves its target
// untouched; a missing required one fails at the enclosing object, as there is no key to point to.
// Unknown names are looked for last, so the targets may already be written when that check fails.
void ReadContext::ReadMembers(const Json& json, std::string_view expected,
                              std::initializer_list<Member> members) {
    if (!json.is_object()) Fail(expected, json);
    for (const Member& m : members) {
        auto it = json.find(std::string(m.name));
        if (it == json.end()) {
            if (m.required) Fail(std::string(expected) + " with \"" + std::string(m.name) + "\"", json);
            continue;
        }
        Step step(*this, m.name);
        Read(*it, m.value, m.type);
    }
    if (_unknownKeys == UnknownKeys::Ignore) return;
    for (auto it = json.begin(); it != json.end(); ++it) {
        auto known = [&](const Member& m) { return m.name == it.key(); };
        if (std::any_of(members.begin(), members.end(), known)) continue;
        Step step(*this, it.key());
        Fail("unknown member \"" + it.key() + "\" of " + std::string(expected));
    }
}

// A {"ref": ...} that reaches this version fails, since there are no objects here to search.
Object* ReadContext::FindInFile(std::string_view, const TypeInfo&) {
    Fail("a reference inside the file, but this file holds no objects");
}

// Likewise for {"asset": ...}: this version loads nothing.
Object* ReadContext::LoadAsset(std::string_view, const TypeInfo&) {
    Fail("an asset reference, which is not allowed here");
}

// ---------------------------------------------------------------- the table

namespace Serialization {

void Register(std::type_index type, ValueConverter converter) {
    // Assigning replaces an existing converter in place, so pointers handed out earlier by Find,
    // those in bindings included, stay valid and see the new one.
    Table().converters[type] = std::move(converter);
}

// Returns the registered converter, or makes one from the type's field table and keeps it, so
// later calls return the same pointer. Null means the type is neither registered nor described, or
// is an Object class: those get no record converter and are reached through Ref fields instead.
const ValueConverter* Find(std::type_index type) {
    Registry& r = Table();
    if (auto it = r.converters.find(type); it != r.converters.end()) return &it->second;
    const TypeInfo* info = Types::Find(type);
    if (!info || info->IsA(Object::StaticType())) return nullptr;
    return &r.converters.emplace(type, RecordConverter(*info)).first->second;
}

// Pairs each field of a type with its converter once, for assign and repoint, which have no
// ReadContext to report to. One field without a converter throws, and nothing is kept for that
// type. The entries point into type.fields, so that list must not change after the first call.
const std::vector<FieldBinding>& Bindings(const TypeInfo& type) {
    Registry& r = Table();
    if (auto it = r.bindings.find(&type); it != r.bindings.end()) return it->second;
    std::vector<FieldBinding> bindings;
    for (const FieldInfo& field : type.fields) {
        const ValueConverter* converter = Find(field.type);
        if (!converter) throw InvalidOperationException(NoConverter(field, type));
        bindings.push_back({&field, converter});
    }
    return r.bindings.emplace(&type, std::move(bindings)).first->second;
}

std::string TypeName(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. If it fails, the
    // mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? Tidy(name.get()) : type.name();
}

namespace Detail {

// Looks only at what the table holds now: a described type gives false until Find has made its
// record converter.
bool Registered(std::type_index type) {
    return Table().converters.contains(type);
}

const ValueConverter& Require(std::type_index type, ReadContext& context) {
    const ValueConverter* converter = Find(type);
    // Fail throws, so the pointer is not null below.
    if (!converter) context.Fail(TypeName(type) + " has no converter: register it with ENGINE_SERIALIZABLE");
    return *converter;
}

Json Write(const void* value, std::type_index type) {
    const ValueConverter* converter = Find(type);
    // A converter may exist and still have no writer, so both are tested. For a record this runs
    // again for each field, and one field that cannot be written makes the whole record throw.
    if (!converter || !converter->write)
        throw std::invalid_argument(TypeName(type) + " cannot be written as JSON");
    return converter->write(value);
}

std::string ExpectedOf(std::type_index type) {
    const ValueConverter* converter = Find(type);
    return converter ? converter->expected : TypeName(type);
}

Object* ResolveReference(const Json& json, const TypeInfo& type, ReadContext& context) {
    if (json.is_null()) return nullptr;
    // Exactly one member with a string value is accepted: {"ref": "A", "x": 1} fails even though
    // "ref" is there. An unknown single key falls through to the same message.
    if (json.is_object() && json.size() == 1 && json.begin().value().is_string()) {
        const std::string& path = json.begin().value().get_ref<const std::string&>();
        if (json.begin().key() == "ref") return context.FindInFile(path, type);
        if (json.begin().key() == "asset") return context.LoadAsset(path, type);
    }
    context.Fail("null, {\"ref\": \"object path\"} or {\"asset\": \"resource path\"}", json);
}

namespace {
const Enums::Detail::EnumInfo& NamesOf(std::type_index type, ReadContext& context) {
    const Enums::Detail::EnumInfo* info = Enums::Detail::Find(type);
    if (!info)
        context.Fail(TypeName(type) + " has no registered names: register them with ENGINE_ENUM_NAMES");
    return *info;
}
} // namespace

// Accepts a registered name or an integer equal to a registered value. A string is only compared
// with names, so "2" is not read as the number 2 here.
std::int64_t ReadEnum(const Json& json, std::type_index type, ReadContext& context) {
    const Enums::Detail::EnumInfo& info = NamesOf(type, context);
    if (json.is_string()) {
        if (auto value = info.ValueOf(json.get_ref<const std::string&>())) return *value;
    } else if (json.is_number_integer() && info.HasValue(json.get<std::int64_t>())) {
        return json.get<std::int64_t>();
    }
    context.Fail("one of " + info.NameList() + " (" + info.typeName + ")", json);
}

// Object keys in JSON are always strings, so unlike ReadEnum this one has to parse numbers from
// text. Names are tried first.
std::int64_t ReadEnumKey(const std::string& key, std::type_index type, ReadContext& context) {
    const Enums::Detail::EnumInfo& info = NamesOf(type, context);
    if (auto value = info.ValueOf(key)) return *value;
    char* end = nullptr;
    const long long number = std::strtoll(key.c_str(), &end, 10);
    // The whole key must be the number: for "3x" `end` stops at the 'x' and the key is refused.
    // The empty key needs its own test, because there `end` equals both the start and the end of
    // the text.
    if (!key.empty() && end == key.c_str() + key.size() && info.HasValue(number)) return number;
    context.Fail("a key naming one of " + info.NameList() + " (" + info.typeName + ")", Json(key));
}

// Gives the key text that ReadEnumKey turns back into the value: its name, or its decimal digits
// when it has none.
std::string EnumKeyText(std::int64_t value, std::type_index type) {
    const Enums::Detail::EnumInfo* info = Enums::Detail::Find(type);
    const std::string* name = info ? info->NameOf(value) : nullptr;
    return name ? *name : std::to_string(value);
}

} // namespace Detail
} // namespace Serialization

} // namespace Engine
