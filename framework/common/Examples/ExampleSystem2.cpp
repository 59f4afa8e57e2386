/*
 * Logs two kinds of arrival and, on each update, the sizes of five lists in one line. The handlers
 * only read what they are passed, so the system holds no state between calls.
 */
#include "framework/common/Examples/ExampleSystem2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

ENGINE_REGISTER(Selvane::Common::InfoSystems::Example::ExampleSystem2);

namespace Selvane::Common::InfoSystems::Example {

using SystemImplementation::InfoLinkedList;

// The labels say info2 and info1 for the third and fifth classes; the lines are kept as the
// studio's samples have always printed them.
void ExampleSystem2::OnInfoRegistered(ExampleInfo3& info) {
    Engine::Debug::LogFormat("\t [EMIS] -> new info2 #{0}# -> {1}", info.gameObject().Name(),
                             info.floatProperty);
}

void ExampleSystem2::OnInfoRegistered(ExampleInfo5& info) {
    Engine::Debug::LogFormat("\t [EMIS] -> new info1 #{0}# -> {1}", info.gameObject().Name(),
                             info.intProperty);
}

// List names run from 0 and labels from 1, so info4LinkedList fills info5count. With two
// ExampleInfo1 and one ExampleInfo5 the line reads info1count=2; info2count=0; info3count=0;
// info4count=0; info5count=1. The arguments must stay in placeholder order, since all five are
// plain counts and a swap would still compile.
void ExampleSystem2::OnUpdate(float, InfoLinkedList<ExampleInfo1> info0LinkedList,
                              InfoLinkedList<ExampleInfo2> info1LinkedList,
                              InfoLinkedList<ExampleInfo3> info2LinkedList,
                              InfoLinkedList<ExampleInfo4> info3LinkedList,
                              InfoLinkedList<ExampleInfo5> info4LinkedList) {
    Engine::Debug::LogFormat(
        "\t [EMIS] -> info1count={0}; info2count={1}; info3count={2}; info4count={3}; info5count={4};",
        info0LinkedList.Count(), info1LinkedList.Count(), info2LinkedList.Count(), info3LinkedList.Count(),
        info4LinkedList.Count());
}

} // namespace Selvane::Common::InfoSystems::Example
