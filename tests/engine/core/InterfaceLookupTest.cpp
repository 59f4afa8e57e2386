// Components found by an interface they implement beside their one base: by the C++ type and by
// the interface's registry entry, on inactive descendants too when asked.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Studio::Pool {

// Stands outside the engine's class tree: a component takes it as an extra base, so its pointer
// generally differs from the component's and a look-up has to convert, not reinterpret.
class IResettable {
    ENGINE_INTERFACE(IResettable)
public:
    virtual ~IResettable() = default;
    virtual std::string Reset() = 0;
};

struct Counter : Engine::Behaviour, IResettable {
    ENGINE_TYPE(Counter, Engine::Behaviour)
public:
    std::string Reset() override { return "counter"; }
};

// Does not implement the interface, so it serves as the counterexample on the root and as a plain
// base for Timer.
struct Label : Engine::Component {
    ENGINE_TYPE(Label, Engine::Component)
};

// Implements the interface further down its own chain.
struct Timer : Label, IResettable {
    ENGINE_TYPE(Timer, Label)
public:
    std::string Reset() override { return "timer"; }
};

ENGINE_REGISTER(IResettable);
ENGINE_REGISTER(Counter);
ENGINE_REGISTER(Label);
ENGINE_REGISTER(Timer);

} // namespace Studio::Pool

namespace {

using namespace Studio::Pool;

class InterfaceLookup : public ::testing::Test {
protected:
    // Builds Root with Label and Counter, then the children Hidden, with Timer, and Shown, with
    // Counter. The order of creation matters: Hidden is child 0 and comes before Shown in the
    // results.
    InterfaceLookup() {
        root->AddComponent<Label>();
        root->AddComponent<Counter>();
        Engine::GameObject* hidden = Engine::GameObject::Create("Hidden", &root->transform());
        hidden->AddComponent<Timer>();
        hidden->SetActive(false);
        Engine::GameObject::Create("Shown", &root->transform())->AddComponent<Counter>();
    }
    // Calls through the interface pointers, so the strings prove both which components were found
    // and that each pointer was converted properly.
    static std::vector<std::string> Resets(const std::vector<IResettable*>& found) {
        std::vector<std::string> out;
        for (IResettable* r : found)
            out.push_back(r->Reset());
        return out;
    }

    Engine::Runtime runtime;
    Engine::GameObject* root = Engine::GameObject::Create("Root");
};

TEST_F(InterfaceLookup, TheInterfaceIsRegisteredByItsDottedName) {
    // The dotted name mirrors the C++ namespaces. As the interface is abstract, its entry has no
    // factory.
    const Engine::TypeInfo* info = Engine::Types::Find("Studio.Pool.IResettable");
    ASSERT_EQ(info, &IResettable::StaticType());
    EXPECT_EQ(info->shortName, "IResettable");
    EXPECT_TRUE(info->isAbstract);
    EXPECT_FALSE(info->factory);
}

TEST_F(InterfaceLookup, ARuntimeTypeTestSeesImplementersOfEveryChain) {
    const Engine::TypeInfo& resettable = IResettable::StaticType();
    EXPECT_TRUE(resettable.IsInstance(*root->GetComponent<Counter>()));
    EXPECT_FALSE(resettable.IsInstance(*root->GetComponent<Label>()));
    // The true is needed because Timer sits on the inactive Hidden; without it the look-up would
    // give null, which is dereferenced here.
    Timer& timer = *root->GetComponentInChildren<Timer>(true);
    EXPECT_TRUE(resettable.IsInstance(timer));
    EXPECT_TRUE(Label::StaticType().IsInstance(timer)) << "classes still match their base chain";
    // The look-up by registry entry returns the component itself, passing over Label, which was
    // added first.
    EXPECT_EQ(root->GetComponent(resettable), root->GetComponent<Counter>());
}

TEST_F(InterfaceLookup, DescendantsInHierarchyOrderInactiveOnesOnlyWhenAsked) {
    // Root's own Counter comes first, then Hidden's Timer, then Shown's Counter.
    EXPECT_EQ(Resets(root->GetComponentsInChildren<IResettable>(true)),
              (std::vector<std::string>{"counter", "timer", "counter"}));
    EXPECT_EQ(Resets(root->GetComponentsInChildren<IResettable>()),
              (std::vector<std::string>{"counter", "counter"}));
    // Starting the search on the inactive object itself makes no difference: its components still
    // count as inactive.
    EXPECT_EQ(root->transform().GetChild(0)->gameObject().GetComponentInChildren<IResettable>(), nullptr);
    ASSERT_NE(root->transform().GetChild(0)->gameObject().GetComponentInChildren<IResettable>(true), nullptr);
}

} // namespace
