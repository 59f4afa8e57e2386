// Switching an object with children and behaviours off and on, in steady play, allocates nothing,
// also when a behaviour's hook switches another object in the middle of the walk.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/engine/ui/CountingAllocator.h"

#include <gtest/gtest.h>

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

} // namespace
