/*
 * Writes one line per update with the current size of the single list it is handed; the frame time
 * is ignored.
 */
#include "framework/common/Examples/ExampleSystem1.h"

#include "engine/core/Log.h"

ENGINE_REGISTER(Selvane::Common::InfoSystems::Example::ExampleSystem1);

namespace Selvane::Common::InfoSystems::Example {

void ExampleSystem1::OnUpdate(float, SystemImplementation::InfoLinkedList<ExampleInfo1> info0LinkedList) {
    Engine::Debug::LogFormat("\t [EMIS1] -> info1count={0};", info0LinkedList.Count());
}

} // namespace Selvane::Common::InfoSystems::Example
