#pragma once
// Implemented by an info system that wants the update provider's per-frame tick; read once, when the
// system is created.
namespace Selvane::Common::InfoSystems {

class ISystemWithUpdate {
public:
    virtual ~ISystemWithUpdate() = default;
};

} // namespace Selvane::Common::InfoSystems
