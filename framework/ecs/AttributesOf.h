#pragma once
// Reading a class's own attributes of one kind (SystemTags, OnEntitiesWithComponents, ...).
#include "engine/core/Exceptions.h"
#include "engine/core/Types.h"

#include <any>
#include <string>
#include <typeindex>
#include <vector>

namespace Tarnix::Core {

// Every attribute of kind A that the class itself carries, in declaration order.
template <class A> std::vector<A> AttributesOf(const Engine::TypeInfo& type) {
    std::vector<A> out;
    for (const Engine::AttributeInfo& attribute : type.attributes)
        if (attribute.name == A::Name) out.push_back(std::any_cast<const A&>(attribute.args.at(0)));
    return out;
}

// The registered class of a type index; the attributes' Of<...>() registers every class they list.
inline const Engine::TypeInfo& RegisteredClass(std::type_index type) {
    const Engine::TypeInfo* info = Engine::Types::Find(type);
    if (!info) throw Engine::InvalidOperationException(std::string("Unregistered class ") + type.name());
    return *info;
}

} // namespace Tarnix::Core
