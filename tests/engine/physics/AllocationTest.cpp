// A physics step over standing contacts, and over a trigger entering and leaving colliders with a
// stream listening, allocates nothing once its lists have grown.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerStream.h"
#include "tests/engine/ui/CountingAllocator.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(PhysicsStepAllocation, StandingAndChangingContactsAllocateNothingInSteadyPlay) {
    Runtime runtime;
    runtime.FrameDuration(0.02);
    // A row of touching trigger tanks with bodies: every neighbour pair is a standing contact.
    for (int i = 0; i < 20; ++i) {
        GameObject* tank = GameObject::Create("tank");
        tank->transform().position({i * 0.9f, 0, 0});
        tank->AddComponent<Rigidbody>()->isKinematic(true);
        tank->AddComponent<BoxCollider>()->isTrigger(true);
    }
    GameObject* bullet = GameObject::Create("bullet");
    bullet->AddComponent<Rigidbody>()->isKinematic(true);
    auto* trigger = bullet->AddComponent<SphereCollider>();
    trigger->isTrigger(true);
    trigger->radius(0.1f);
    int enters = 0;
    Disposable listening =
        Triggers::OnTriggerEnterAsObservable(*trigger).Subscribe([&](const Ref<Collider>&) { ++enters; });
    auto sweep = [&] {
        for (int x = 0; x < 40; ++x) {
            bullet->transform().position({x * 0.45f, x % 2 ? 0.0f : 3.0f, 0});
            runtime.Step();
        }
    };
    sweep(); // the lists grow to their size
    const int entersBefore = enters;
    const long long before = TestSupport::Allocations();
    sweep();
    EXPECT_EQ(TestSupport::Allocations() - before, 0);
    EXPECT_GT(enters - entersBefore, 10) << "the sweep entered and left tanks over and over";
    listening.Dispose();
}

} // namespace
