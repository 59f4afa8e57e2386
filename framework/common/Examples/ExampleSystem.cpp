/*
 * Logs every callback the system overrides: the start and end of enabling, disabling, arrivals and
 * removals of both info classes, and the two ticks. The handlers read the infos and lists they are
 * given and change nothing, and the system keeps no state of its own.
 */
#include "framework/common/Examples/ExampleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/common/TimeSpanExtension.h"

#include <chrono>

ENGINE_REGISTER(Selvane::Common::InfoSystems::Example::ExampleSystem);

namespace Selvane::Common::InfoSystems::Example {

using SystemImplementation::InfoLinkedList;

Engine::Task<> ExampleSystem::OnSystemEnable() {
    Engine::Debug::Log("[ExampleSystem]: ExampleSystem started enabling.");
    // The coroutine suspends here, so the "is enabled" line appears about three seconds after the
    // "started" line.
    co_await Selvane::Common::Extensions::TimeSpanExtension::GetAwaiter(std::chrono::seconds(3));
    Engine::Debug::Log("[ExampleSystem]: ExampleSystem is enabled.");
}

void ExampleSystem::OnSystemDisable() {
    Engine::Debug::Log("[ExampleSystem]: ExampleSystem disabled.");
}

void ExampleSystem::OnInfoRegistered(ExampleInfo1& info) {
    Engine::Debug::LogFormat("[ExampleSystem]: new info1 with IntProperty={0} registered. ({1})",
                             info.IntProperty(), info.gameObject().Name());
}

void ExampleSystem::OnInfoRegistered(ExampleInfo2& info) {
    Engine::Debug::LogFormat("[ExampleSystem]: new info2 with FloatProperty={0} registered.",
                             info.FloatProperty());
}

// The value is read at removal, so it can differ from the one logged on arrival: an info that
// arrived with 0 and was then set to 5 logs 5 here.
void ExampleSystem::OnInfoRemoved(ExampleInfo1& info) {
    Engine::Debug::LogFormat("[ExampleSystem]: info1 with IntProperty={0} was removed.", info.IntProperty());
}

void ExampleSystem::OnInfoRemoved(ExampleInfo2& info) {
    Engine::Debug::LogFormat("[ExampleSystem]: info2 with FloatProperty={0} was removed.",
                             info.FloatProperty());
}

// The parameter names count from 0 and the log text from 1, so info0LinkedList supplies the infos1
// figure. The frame time is left unnamed because it is not used.
void ExampleSystem::OnUpdate(float, InfoLinkedList<ExampleInfo1> info0LinkedList,
                             InfoLinkedList<ExampleInfo2> info1LinkedList) {
    Engine::Debug::LogFormat("[ExampleSystem]: on update actions on {0} of infos1 and {1} of infos2.",
                             info0LinkedList.Count(), info1LinkedList.Count());
}

// Unlike OnUpdate, this tick takes no time argument.
void ExampleSystem::OnFixedUpdate(InfoLinkedList<ExampleInfo1> info0LinkedList,
                                  InfoLinkedList<ExampleInfo2> info1LinkedList) {
    Engine::Debug::LogFormat("[ExampleSystem]: on fixed update actions on {0} of infos1 and {1} of infos2.",
                             info0LinkedList.Count(), info1LinkedList.Count());
}

} // namespace Selvane::Common::InfoSystems::Example
