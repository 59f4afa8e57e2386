#pragma once
// Class attribute of a system: the system is created at start-up on the systems container's object
// (BaseSystem::CreateAutomaticSystems).

namespace Tarnix::Core {

class RegisterAutomatically {
public:
    static constexpr const char* Name = "RegisterAutomatically";
};

} // namespace Tarnix::Core
