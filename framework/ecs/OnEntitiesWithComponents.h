#pragma once
// Class attribute of a system: component classes a served entity must have enabled.
//     type.Attribute(OnEntitiesWithComponents::Name, OnEntitiesWithComponents::Of<CTank, CHealth>());
#include "framework/ecs/ClassListAttribute.h"

namespace Tarnix::Core {

class OnEntitiesWithComponents : public ClassListAttribute<OnEntitiesWithComponents> {
public:
    static constexpr const char* Name = "OnEntitiesWithComponents";
    const std::vector<std::type_index>& RequiredComponents() const { return Classes(); }
};

} // namespace Tarnix::Core
