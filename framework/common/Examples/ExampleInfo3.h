/*
 * Carries a single float that starts at 0, is described to the engine by name and is read directly
 * by ExampleSystem2 when it logs an arrival.
 */
#pragma once
// Example info with a public float.
#include "framework/common/BaseInfo.h"

namespace Selvane::Common::InfoSystems::Example {

class ExampleInfo3 final : public BaseInfo<ExampleInfo3> {
    ENGINE_TYPE(ExampleInfo3, BaseInfo<ExampleInfo3>)
public:
    ExampleInfo3() = default;
    static void Describe(Engine::TypeBuilder<ExampleInfo3>& type) {
        type.Field("floatProperty", &ExampleInfo3::floatProperty);
    }

    float floatProperty = 0;
};

} // namespace Selvane::Common::InfoSystems::Example
