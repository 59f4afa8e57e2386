#pragma once
// Class attribute of a system: component classes a served entity must not have enabled.
//     type.Attribute(OnEntitiesWithoutComponents::Name, OnEntitiesWithoutComponents::Of<CTank, CHealth>());
#include "framework/ecs/ClassListAttribute.h"

namespace Tarnix::Core {

class OnEntitiesWithoutComponents : public ClassListAttribute<OnEntitiesWithoutComponents> {
public:
    static constexpr const char* Name = "OnEntitiesWithoutComponents";
    const std::vector<std::type_index>& ExcludedComponents() const { return Classes(); }
};

} // namespace Tarnix::Core
