#pragma once
// Example info system over ExampleInfo1 alone: logs how many there are every frame.
#include "framework/common/BaseSystem.h"
#include "framework/common/Examples/ExampleInfo1.h"
#include "framework/common/ISystemWithUpdate.h"

namespace Selvane::Common::InfoSystems::Example {

class ExampleSystem1 final : public BaseSystem<ExampleInfo1>, public ISystemWithUpdate {
    ENGINE_TYPE(ExampleSystem1, BaseSystem<ExampleInfo1>)
public:
    ExampleSystem1() = default;

protected:
    void OnUpdate(float dt, SystemImplementation::InfoLinkedList<ExampleInfo1> info0LinkedList) override;
};

} // namespace Selvane::Common::InfoSystems::Example
