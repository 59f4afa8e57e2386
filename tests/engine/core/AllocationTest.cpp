// Steady play allocates nothing: switching an object with children and behaviours off and on,
// also when a behaviour's hook switches another object in the middle of the walk; timers and
// scheduled work.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/engine/ui/CountingAllocator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace Engine;

// Switches its partner on whenever it is switched on itself: a walk inside a walk.
class Chained final : public Behaviour {
    ENGINE_TYPE(Chained, Behaviour)
public:
    Chained() = default;
    Ref<GameObject> partner;
    int enables = 0;

protected:
    void OnEnable() override {
        ++enables;
        if (GameObject* p = partner.TryGet()) p->SetActive(true);
    }
    void OnDisable() override {
        if (GameObject* p = partner.TryGet()) p->SetActive(false);
    }
};
} // namespace

ENGINE_REGISTER(Chained);

namespace {

TEST(ActivationAllocation, SwitchingAHierarchyOffAndOnAllocatesNothingInSteadyPlay) {
    Runtime runtime;
    GameObject* partner = GameObject::Create("partner");
    GameObject::Create("leaf", &partner->transform())->AddComponent<Chained>();
    GameObject* root = GameObject::Create("root");
    for (int i = 0; i < 4; ++i)
        GameObject::Create("child", &root->transform())->AddComponent<Chained>();
    Chained* head = root->AddComponent<Chained>();
    head->partner = partner;
    const auto cycle = [&] {
        root->SetActive(false);
        root->SetActive(true);
    };
    cycle();
    runtime.Step();
    const int before = head->enables;
    const long long allocations = TestSupport::Allocations();
    for (int i = 0; i < 50; ++i)
        cycle();
    EXPECT_EQ(TestSupport::Allocations() - allocations, 0);
    EXPECT_EQ(head->enables - before, 50);
    EXPECT_TRUE(partner->activeSelf()) << "the nested walk ran";
}

// A steady stream of timers re-set from their callbacks (the engine's intervals) and of work
// scheduled for the frame's end allocates nothing once the first of each has been spent.
TEST(TimerAllocation, TimersAndScheduledWorkInSteadyPlayAllocateNothing) {
    Runtime runtime;
    auto state = std::make_shared<int>(0); // captured as an interval captures its state
    std::function<void()> arm;
    arm = [&] {
        runtime.After(TimeBase::Game, 0.05, [&arm, state] {
            ++*state;
            arm();
        });
    };
    arm();
    int scheduled = 0;
    const auto schedule = [&] {
        runtime.Schedule(FramePhase::EndOfFrame,
                         [&scheduled, state, weak = std::weak_ptr<int>(state)] { ++scheduled; });
    };
    for (int i = 0; i < 10; ++i) {
        schedule();
        runtime.Step();
    }
    const int ticks = *state;
    const long long allocations = TestSupport::Allocations();
    for (int i = 0; i < 60; ++i) {
        schedule();
        runtime.Step();
    }
    EXPECT_EQ(TestSupport::Allocations() - allocations, 0);
    EXPECT_GT(*state - ticks, 15) << "the timer kept firing";
    EXPECT_EQ(scheduled, 70);
}

} // namespace
