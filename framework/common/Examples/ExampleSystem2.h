/*
 * Shows a system over more info classes than it handles one by one. ExampleInfo1, ExampleInfo2 and
 * ExampleInfo4 have no arrival overload here and show up only as counts in the update.
 */
#pragma once
// Example info system over all five example infos: logs the arrivals of ExampleInfo3 and
// ExampleInfo5 and the five counts every frame.
#include "framework/common/BaseSystem.h"
#include "framework/common/Examples/ExampleInfo1.h"
#include "framework/common/Examples/ExampleInfo2.h"
#include "framework/common/Examples/ExampleInfo3.h"
#include "framework/common/Examples/ExampleInfo4.h"
#include "framework/common/Examples/ExampleInfo5.h"
#include "framework/common/ISystemWithUpdate.h"

namespace Selvane::Common::InfoSystems::Example {

// ISystemWithFixedUpdate is not among the bases, so unlike ExampleSystem this class declares no
// physics-step handler.
class ExampleSystem2 final
    : public BaseSystem<ExampleInfo1, ExampleInfo2, ExampleInfo3, ExampleInfo4, ExampleInfo5>,
      public ISystemWithUpdate {
    ENGINE_TYPE(ExampleSystem2,
                BaseSystem<ExampleInfo1, ExampleInfo2, ExampleInfo3, ExampleInfo4, ExampleInfo5>)
public:
    ExampleSystem2() = default;

protected:
    void OnInfoRegistered(ExampleInfo3& info) override;
    void OnInfoRegistered(ExampleInfo5& info) override;
    // One list per class, in the order of the BaseSystem arguments. A class added there needs a
    // matching parameter here and a further placeholder in the log text.
    void OnUpdate(float dt, SystemImplementation::InfoLinkedList<ExampleInfo1> info0LinkedList,
                  SystemImplementation::InfoLinkedList<ExampleInfo2> info1LinkedList,
                  SystemImplementation::InfoLinkedList<ExampleInfo3> info2LinkedList,
                  SystemImplementation::InfoLinkedList<ExampleInfo4> info3LinkedList,
                  SystemImplementation::InfoLinkedList<ExampleInfo5> info4LinkedList) override;
};

} // namespace Selvane::Common::InfoSystems::Example
