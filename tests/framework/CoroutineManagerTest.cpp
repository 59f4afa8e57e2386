/*
 * Runs coroutines on the CoroutineManager host and counts their steps. Init has to come first; Run
 * then takes a first step at once, and each frame of the runtime adds another until the routine is
 * stopped or returns. The tests also follow the host through scene changes and a routine past the
 * life of its target.
 */
#include "FrameworkFixture.h"

#include "engine/core/Scene.h"
#include "framework/studio/CoroutineExtention.h"
#include "framework/studio/CoroutineManager.h"

namespace {

using Quarvin::Utils::CoroutineManager;
using System::Collections::CoroutineExtention;

// Runs without end and writes through a reference, so steps must live as long as the routine is
// stepped.
Engine::Routine CountFrames(int& steps) {
    for (;;) {
        ++steps;
        co_yield nullptr;
    }
}

// Steps while its target lives, as routines on the host must: they outlive what they step. Only a
// routine that outlived its target sees it gone.
Engine::Routine Poke(Engine::Ref<Engine::GameObject> target, int& pokes, bool& sawTargetGone) {
    for (;;) {
        // Asked again after each wait, since the target may be destroyed between two steps.
        if (!target) {
            sawTargetGone = true;
            co_return;
        }
        target->Name("poked");
        ++pokes;
        co_yield nullptr;
    }
}

class RoutineHost : public TestSupport::FrameworkTest {};

TEST_F(RoutineHost, RunStepsAtOnceAndStopHoldsTheNextStep) {
    CoroutineManager::Init();
    int steps = 0;
    Engine::RoutineHandle routine = CoroutineExtention::Run(CountFrames(steps));
    EXPECT_EQ(steps, 1);
    runtime.Step();
    EXPECT_EQ(steps, 2);
    CoroutineExtention::Stop(routine);
    runtime.RunFrames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineHost, TheHostAndItsRoutinesOutliveSceneChanges) {
    CoroutineManager::Init();
    int steps = 0;
    CoroutineManager::Instance()->Run(CountFrames(steps));
    Engine::Scene* current = &runtime.ActiveScene();
    for (const char* name : {"GameProd", "Level"}) {
        Engine::Scene& next = runtime.CreateScene(name);
        runtime.SetActiveScene(next);
        runtime.UnloadScene(*current);
        current = &next;
        runtime.Step();
    }
    // One step from Run and one for each of the two scene changes.
    EXPECT_EQ(steps, 3);
    int hosts = 0;
    for (Engine::GameObject* root : runtime.DontDestroyOnLoadScene().GetRootGameObjects())
        hosts += root->Name() == "CoroutineManager [DontDestroyOnLoad]";
    EXPECT_EQ(hosts, 1);
}

TEST_F(RoutineHost, ARoutineOutlivingItsTargetLeavesItAlone) {
    CoroutineManager::Init();
    Engine::GameObject* target = Engine::GameObject::Create("target");
    int pokes = 0;
    bool sawTargetGone = false;
    Engine::RoutineHandle routine = CoroutineExtention::Run(Poke(Engine::Ref(target), pokes, sawTargetGone));
    Engine::Object::DestroyImmediate(target);
    runtime.RunFrames(3);
    // The single poke comes from Run; the next frame finds the reference empty and returns.
    EXPECT_EQ(pokes, 1);
    EXPECT_TRUE(sawTargetGone) << "the routine ran on after its target went";
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineHost, TheExtensionsRefuseToRunWithoutAHost) {
    int steps = 0;
    EXPECT_THROW(CoroutineExtention::Run(CountFrames(steps)), Engine::InvalidOperationException);
    CoroutineManager::Init();
    CoroutineExtention::Run(CountFrames(steps));
    // Both routines count into steps, so 1 also shows that the refused one never began.
    EXPECT_EQ(steps, 1) << "a host that comes later is taken";
}

} // namespace
