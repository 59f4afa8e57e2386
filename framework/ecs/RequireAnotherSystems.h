#pragma once
// Class attribute of a system: systems that must be enabled as well (a missing one is reported).
//     type.Attribute(RequireAnotherSystems::Name, RequireAnotherSystems::Of<CTank, CHealth>());
#include "framework/ecs/ClassListAttribute.h"

namespace Tarnix::Core {

class RequireAnotherSystems : public ClassListAttribute<RequireAnotherSystems> {
public:
    static constexpr const char* Name = "RequireAnotherSystems";
    const std::vector<std::type_index>& RequiredSystems() const { return Classes(); }
};

} // namespace Tarnix::Core
