/*
 * Holds one integer that the example entity systems raise and lower through their subscriptions to
 * ExampleRC.
 */
#pragma once
// Example record: a counter that starts from 0 at every enable.
#include "framework/ecs/EntityComponent.h"

namespace Tarnix::Examples::Components {

class CExampleComponent2 final : public Tarnix::Core::EntityComponent<CExampleComponent2> {
    ENGINE_TYPE(CExampleComponent2, Tarnix::Core::EntityComponent<CExampleComponent2>)
public:
    CExampleComponent2() = default;
    static void Describe(Engine::TypeBuilder<CExampleComponent2>& type) {
        type.Field("ExampleIntProperty", &CExampleComponent2::ExampleIntProperty);
    }

    int ExampleIntProperty = 0;

protected:
    // The base calls this before it asks for a rebuild; a value set through the described field is
    // overwritten too.
    void OnComponentEnable() override { ExampleIntProperty = 0; }
};

} // namespace Tarnix::Examples::Components
