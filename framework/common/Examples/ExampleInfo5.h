/*
 * Carries a single int that starts at 0 and is described to the engine by name; ExampleSystem2
 * reads it directly when it logs an arrival.
 */
#pragma once
// Example info with a public int.
#include "framework/common/BaseInfo.h"

namespace Selvane::Common::InfoSystems::Example {

class ExampleInfo5 final : public BaseInfo<ExampleInfo5> {
    ENGINE_TYPE(ExampleInfo5, BaseInfo<ExampleInfo5>)
public:
    ExampleInfo5() = default;
    static void Describe(Engine::TypeBuilder<ExampleInfo5>& type) {
        type.Field("intProperty", &ExampleInfo5::intProperty);
    }

    int intProperty = 0;
};

} // namespace Selvane::Common::InfoSystems::Example
