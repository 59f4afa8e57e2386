/*
 * Carries a single int that starts at 0 and is described to the engine by name; ExampleSystem2
 * counts these infos without reading the value.
 */
#pragma once
// Example info with a public int.
#include "framework/common/BaseInfo.h"

namespace Selvane::Common::InfoSystems::Example {

class ExampleInfo4 final : public BaseInfo<ExampleInfo4> {
    ENGINE_TYPE(ExampleInfo4, BaseInfo<ExampleInfo4>)
public:
    ExampleInfo4() = default;
    static void Describe(Engine::TypeBuilder<ExampleInfo4>& type) {
        type.Field("intProperty", &ExampleInfo4::intProperty);
    }

    int intProperty = 0;
};

} // namespace Selvane::Common::InfoSystems::Example
