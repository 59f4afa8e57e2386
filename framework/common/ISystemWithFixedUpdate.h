#pragma once
// Implemented by an info system that wants the update provider's physics-step tick; read once, when the
// system is created.
namespace Selvane::Common::InfoSystems {

class ISystemWithFixedUpdate {
public:
    virtual ~ISystemWithFixedUpdate() = default;
};

} // namespace Selvane::Common::InfoSystems
