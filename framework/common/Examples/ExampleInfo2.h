/*
 * Holds one float, described to the engine by its field name and reached in code through a getter
 * and setter overload. It adds no enabling step of its own, unlike ExampleInfo1.
 */
#pragma once
// Example info with a private value behind a property.
#include "framework/common/BaseInfo.h"

namespace Selvane::Common::InfoSystems::Example {

class ExampleInfo2 final : public BaseInfo<ExampleInfo2> {
    ENGINE_TYPE(ExampleInfo2, BaseInfo<ExampleInfo2>)
public:
    ExampleInfo2() = default;
    static void Describe(Engine::TypeBuilder<ExampleInfo2>& type) {
        type.Field("_floatProperty", &ExampleInfo2::_floatProperty);
    }

    float FloatProperty() const { return _floatProperty; }
    void FloatProperty(float value) { _floatProperty = value; }

private:
    float _floatProperty = 0;
};

} // namespace Selvane::Common::InfoSystems::Example
