/*
 * Holds the process-wide type registry and answers questions about class relations and members.
 * Add stores each C++ type once and indexes it by id, full name and short name; the lookups return
 * pointers into that store. Relations are then checked by following base pointers and comparing
 * addresses.
 */
#include "engine/core/Types.h"

#include "engine/core/Object.h"

#include <deque>
#include <unordered_map>

namespace Engine {

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Comparing addresses is enough because the registry keeps a single entry per type id.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

bool TypeInfo::IsInstance(const Object& object) const {
    // Interfaces are outside the base chain, so they bring their own test.
    return implementedBy ? implementedBy(object) : object.GetType().IsA(*this);
}

const AttributeInfo* TypeInfo::FindAttribute(std::string_view name) const {
    for (const auto& a : attributes)
        if (a.name == name) return &a;
    return nullptr;
}

// No walk up the bases is needed: RegisterType copies the base's fields into this list first.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const auto& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& m : t->methods)
            if (m.name == name) return &m;
    return nullptr;
}

namespace Types {
namespace {
struct Registry {
    std::deque<TypeInfo> types; // stable addresses, registration order
    std::unordered_map<std::type_index, TypeInfo*> byId;
    std::unordered_map<std::string, TypeInfo*> byFullName;
    std::unordered_map<std::string, TypeInfo*> byShortName; // first registered wins
};
// Built on first use, so registrations that run during static initialisation find it ready
// whatever their order.
Registry& Get() {
    static Registry registry;
    return registry;
}
} // namespace

TypeInfo& Add(TypeInfo info) {
    Registry& r = Get();
    if (auto it = r.byId.find(info.id); it != r.byId.end()) return *it->second;
    // The indexes keep pointers to this element, which stay valid because a deque doesn't move
    // elements when it grows at the end.
    TypeInfo& added = r.types.emplace_back(std::move(info));
    r.byId.emplace(added.id, &added);
    r.byFullName.emplace(added.fullName, &added);
    r.byShortName.emplace(added.shortName, &added);
    return added;
}

const TypeInfo* Find(std::string_view name) {
    Registry& r = Get();
    std::string key(name);
    // An exact full name takes precedence over a short name spelled the same.
    if (auto it = r.byFullName.find(key); it != r.byFullName.end()) return it->second;
    if (auto it = r.byShortName.find(key); it != r.byShortName.end()) return it->second;
    return nullptr;
}

const TypeInfo* Find(std::type_index id) {
    Registry& r = Get();
    auto it = r.byId.find(id);
    return it == r.byId.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> ConcreteSubtypes(const TypeInfo& base) {
    std::vector<const TypeInfo*> out;
    for (const TypeInfo& t : Get().types)
        if (&t != &base && !t.isAbstract && t.IsA(base)) out.push_back(&t);
    return out;
}
} // namespace Types

} // namespace Engine
