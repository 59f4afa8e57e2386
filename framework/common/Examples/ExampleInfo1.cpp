/*
 * Implements the enabling step as a coroutine: it logs, suspends for two seconds and logs again,
 * so the second message marks the end of the wait, not the call.
 */
#include "framework/common/Examples/ExampleInfo1.h"

#include "engine/core/Log.h"
#include "framework/common/TimeSpanExtension.h"

#include <chrono>

ENGINE_REGISTER(Selvane::Common::InfoSystems::Example::ExampleInfo1);

namespace Selvane::Common::InfoSystems::Example {

Engine::Task<> ExampleInfo1::OnInfoEnable() {
    Engine::Debug::Log("[ExampleInfo1]: ExampleInfo1 started enabling.");
    co_await Selvane::Common::Extensions::TimeSpanExtension::GetAwaiter(std::chrono::seconds(2));
    Engine::Debug::Log("[ExampleInfo1]: ExampleInfo1 is enabled.");
}

} // namespace Selvane::Common::InfoSystems::Example
