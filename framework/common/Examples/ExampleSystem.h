/*
 * Shows the full set of hooks a system can override for two info classes. The class list given to
 * BaseSystem sets the parameters of the ticks, while arrivals and removals come as one overload
 * per info class.
 */
#pragma once
// Example info system over ExampleInfo1 and ExampleInfo2 that starts late (3 seconds) and takes
// the per-frame and physics-step ticks; it logs what it is told.
#include "framework/common/BaseSystem.h"
#include "framework/common/Examples/ExampleInfo1.h"
#include "framework/common/Examples/ExampleInfo2.h"
#include "framework/common/ISystemWithFixedUpdate.h"
#include "framework/common/ISystemWithUpdate.h"

namespace Selvane::Common::InfoSystems::Example {

// The two interfaces stand beside BaseSystem as extra bases; only BaseSystem is named as the base
// in ENGINE_TYPE.
class ExampleSystem final : public BaseSystem<ExampleInfo1, ExampleInfo2>,
                            public ISystemWithUpdate,
                            public ISystemWithFixedUpdate {
    ENGINE_TYPE(ExampleSystem, BaseSystem<ExampleInfo1, ExampleInfo2>)
public:
    ExampleSystem() = default;

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnSystemDisable() override;
    void OnInfoRegistered(ExampleInfo1& info) override;
    void OnInfoRegistered(ExampleInfo2& info) override;
    void OnInfoRemoved(ExampleInfo1& info) override;
    void OnInfoRemoved(ExampleInfo2& info) override;
    // The lists come in the order of the BaseSystem arguments, ExampleInfo1 then ExampleInfo2.
    // Changing that class list means changing both tick signatures, or override stops the build.
    void OnUpdate(float dt, SystemImplementation::InfoLinkedList<ExampleInfo1> info0LinkedList,
                  SystemImplementation::InfoLinkedList<ExampleInfo2> info1LinkedList) override;
    void OnFixedUpdate(SystemImplementation::InfoLinkedList<ExampleInfo1> info0LinkedList,
                       SystemImplementation::InfoLinkedList<ExampleInfo2> info1LinkedList) override;
};

} // namespace Selvane::Common::InfoSystems::Example
