#pragma once
// Implemented by an info system that wants the update provider's late-frame tick; read once, when the
// system is created.
namespace Selvane::Common::InfoSystems {

class ISystemWithLateUpdate {
public:
    virtual ~ISystemWithLateUpdate() = default;
};

} // namespace Selvane::Common::InfoSystems
