/*
 * Keeps one int behind a getter and setter overload and describes it to the engine under its field
 * name. ExampleSystem reads it through the getter when it logs arrivals and removals.
 */
#pragma once
// Example info that joins late: its start-up takes 2 seconds.
#include "framework/common/BaseInfo.h"

namespace Selvane::Common::InfoSystems::Example {

class ExampleInfo1 final : public BaseInfo<ExampleInfo1> {
    ENGINE_TYPE(ExampleInfo1, BaseInfo<ExampleInfo1>)
public:
    ExampleInfo1() = default;
    static void Describe(Engine::TypeBuilder<ExampleInfo1>& type) {
        type.Field("_intProperty", &ExampleInfo1::_intProperty);
    }

    // The two overloads differ by argument: IntProperty() reads and IntProperty(5) writes.
    int IntProperty() const { return _intProperty; }
    void IntProperty(int value) { _intProperty = value; }

protected:
    Engine::Task<> OnInfoEnable() override;

private:
    int _intProperty = 0;
};

} // namespace Selvane::Common::InfoSystems::Example
