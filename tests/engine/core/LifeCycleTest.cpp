/*
 * Pins down the order in which the runtime calls behaviour hooks, from Awake to OnDestroy, across
 * activation, destruction, exceptions, scene unloading and pausing. Recorder components write
 * "label.Hook" lines to one static journal, and the tests compare it with an expected sequence.
 * Some hooks of a Recorder also run a callback set by the test, which lets it act in the middle of
 * a frame. Since the journal is shared by all tests, it has to be cleared before each one, and
 * often again once the set-up is done.
 */
#include "Recorder.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using TestSupport::Recorder;

ENGINE_REGISTER(TestSupport::Recorder);

namespace {

// Overrides Update only; lates stays 0 unless a derived class counts it.
struct Counting : Engine::Behaviour {
    ENGINE_TYPE(Counting, Engine::Behaviour)
public:
    int updates = 0, lates = 0;

protected:
    void Update() override { ++updates; }
};
// Inherits Update and adds LateUpdate, so both hooks must be found although they are declared at
// different levels.
struct LateOnly : Counting {
    ENGINE_TYPE(LateOnly, Counting)

protected:
    void LateUpdate() override { ++lates; }
};
ENGINE_REGISTER(Counting);
ENGINE_REGISTER(LateOnly);

class LifeCycle : public ::testing::Test {
protected:
    // The journal outlives the fixture, and a runtime that shuts down adds the last hooks of its
    // objects to it, so each test starts by dropping them.
    void SetUp() override { Recorder::Journal().clear(); }
    std::vector<std::string>& journal() { return Recorder::Journal(); }
    Engine::Runtime runtime;
};

TEST_F(LifeCycle, RuntimeAddRunsAwakeAndEnableAtOnceThenStartBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Both hooks have run before AddComponent returned; Start waits for the first frame.
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                                   "r.LateUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifeCycle, BehaviourAddedDuringStartStartsAndTicksInTheSameFrame) {
    GameObject* go = GameObject::Create("a");
    auto* first = go->AddComponent<Recorder>();
    first->onStart = [](Recorder& self) {
        auto* second = self.gameObject().AddComponent<Recorder>();
        // The label is set after AddComponent has already run Awake and OnEnable, so those two are
        // logged under the default "r" and only the later hooks under "s".
        second->label = "s";
    };
    runtime.Step();
    std::vector<std::string> expected{"r.Awake", "r.OnEnable", "r.Start",  "r.Awake",      "r.OnEnable",
                                      "s.Start", "r.Update",   "s.Update", "r.LateUpdate", "s.LateUpdate"};
    EXPECT_EQ(journal(), expected);
}

TEST_F(LifeCycle, DeactivationDisablesSynchronouslyAndReactivationDoesNotRestart) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    child->AddComponent<Recorder>();
    runtime.Step();
    journal().clear();
    parent->SetActive(false);
    // OnDisable reaches the child's behaviour within the call, without a frame in between.
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    runtime.Step();
    parent->SetActive(true);
    runtime.Step();
    // The inactive frame added nothing, and coming back brings OnEnable but no second Awake or
    // Start.
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifeCycle, InheritedAndOwnOverridesAreBothTicked) {
    auto* leaf = GameObject::Create("a")->AddComponent<LateOnly>();
    runtime.RunFrames(3);
    EXPECT_EQ(leaf->updates, 3);
    EXPECT_EQ(leaf->lates, 3);
    leaf->enabled(false);
    runtime.Step();
    leaf->enabled(true);
    runtime.Step();
    // Three frames, one skipped while disabled, then one more.
    EXPECT_EQ(leaf->updates, 4);
}

TEST_F(LifeCycle, InactiveObjectGetsAwakeOnlyWhenFirstActivated) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    EXPECT_TRUE(journal().empty());
    // Disabled before the object is first activated, to tell the hooks apart: Awake depends on the
    // object being active, OnEnable on the component being enabled too.
    r->enabled(false);
    go->SetActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.Awake"}));
    r->enabled(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifeCycle, BatchedHierarchyAwakesOnlyAfterEveryObjectExists) {
    int childrenSeenInAwake = -1;
    {
        // Holds back activation until the end of this block, where Awake and OnEnable run object
        // by object, parent first. That leaves time to set onAwake and the label before either is
        // used, so the child logs as "c" from its first hook.
        Engine::Runtime::ActivationBatch batch;
        GameObject* root = GameObject::Create("root");
        auto* r = root->AddComponent<Recorder>();
        r->onAwake = [&](Recorder& self) { childrenSeenInAwake = self.transform().childCount(); };
        GameObject::Create("child", &root->transform())->AddComponent<Recorder>()->label = "c";
        EXPECT_TRUE(journal().empty());
    }
    EXPECT_EQ(childrenSeenInAwake, 1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "c.Awake", "c.OnEnable"}));
}

TEST_F(LifeCycle, DestroyIsDeferredToTheEndOfTheFrameWithDisableBeforeDestroy) {
    GameObject* parent = GameObject::Create("p");
    parent->AddComponent<Recorder>()->label = "p";
    GameObject* child = GameObject::Create("c", &parent->transform());
    child->AddComponent<Recorder>()->label = "c";
    // These handles do not keep the objects alive; they only tell whether they still exist.
    Engine::Ref<GameObject> parentRef(parent), childRef(child);
    runtime.Step();
    journal().clear();

    Engine::Object::Destroy(parent);
    EXPECT_TRUE(parentRef.IsAlive());
    // The Recorders go on ticking this frame but can no longer be found.
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), nullptr) << "look-ups skip objects being destroyed";
    runtime.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // The doomed objects get one full frame. Then the whole hierarchy is disabled before any of it
    // hears OnDestroy, parent before child both times.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                                        "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    // Using a dead handle throws instead of reading freed memory; the cast discards the unused
    // result.
    EXPECT_THROW((void)parentRef->Name(), Engine::MissingReferenceException);
    EXPECT_TRUE(runtime.ActiveScene().GetRootGameObjects().empty());
}

TEST_F(LifeCycle, DestroyingOneComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Engine::Ref<Recorder> ref(r);
    runtime.Step();
    journal().clear();
    Engine::Object::Destroy(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    runtime.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}))
        << "it still ticks through the frame in which it was destroyed";
    runtime.Step();
    // Still the four lines from before: the frame after its destruction adds nothing.
    EXPECT_EQ(journal().size(), 4u);
}

TEST_F(LifeCycle, HookExceptionIsLoggedAndTheFrameGoesOn) {
    Engine::LogCapture log;
    GameObject* go = GameObject::Create("a");
    // The exception leaves Update on the first component; the second, on the same object, must
    // still get its Update and LateUpdate.
    go->AddComponent<Recorder>()->onUpdate = [](Recorder&) { throw std::out_of_range("bad index 7"); };
    go->AddComponent<Recorder>()->label = "next";
    runtime.Step();
    EXPECT_EQ(log.Count(Engine::LogType::Exception,
                        "Runtime: Update of a (TestSupport.Recorder) threw std::out_of_range: bad index 7"),
              1)
        << "the line names the hook and the behaviour that threw";
    EXPECT_NE(std::find(journal().begin(), journal().end(), "next.Update"), journal().end());
    EXPECT_NE(std::find(journal().begin(), journal().end(), "next.LateUpdate"), journal().end());
}

TEST_F(LifeCycle, BehaviourDestroyingItselfInUpdateIsNotTickedAgain) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>()->onUpdate = [](Recorder& self) {
        // The object is destroyed while its own Update is still running; it lives on to the end of
        // that frame, and the second Step finds nothing to tick.
        Engine::Object::Destroy(&self.gameObject());
    };
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "r.Update"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "r.OnDestroy"), 1);
}

TEST_F(LifeCycle, UnloadingASceneDisablesAndDestroysItsObjects) {
    GameObject::Create("a")->AddComponent<Recorder>();
    runtime.Step();
    journal().clear();
    runtime.UnloadScene(runtime.ActiveScene());
    // Unloading does not wait for the end of a frame: both hooks have run when the call returns.
    EXPECT_EQ(journal(), (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

// Going to the background and back: every awoken behaviour hears it (the inactive one never
// awoke), then the listeners; asking for the state already in force says nothing; a hook that
// throws is logged and the others still hear it.
TEST_F(LifeCycle, PauseAndResumeReachAwokenBehavioursThenTheListenersOnce) {
    Recorder* a = GameObject::Create("a")->AddComponent<Recorder>();
    a->label = "a";
    // The journal line is written before this throws, so the hook shows up in the journal as well
    // as in the log.
    a->onPause = [](Recorder&) { throw std::runtime_error("pause failed"); };
    GameObject* sleeping = GameObject::Create("b");
    // Inactive before the component is added, so that component never gets its Awake.
    sleeping->SetActive(false);
    sleeping->AddComponent<Recorder>()->label = "b";
    GameObject::Create("c")->AddComponent<Recorder>()->label = "c";
    std::vector<bool> heard;
    // Records the state as the listener sees it: the runtime has already switched by then.
    runtime.OnPause().Add([&] { heard.push_back(runtime.IsPaused()); });
    journal().clear();
    Engine::LogCapture log;

    runtime.Pause(true);
    // A repeat of the state in force, so it adds nothing to the journal or to heard.
    runtime.Pause(true);
    runtime.Pause(false);
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"a.OnApplicationPause(true)", "c.OnApplicationPause(true)",
                                        "a.OnApplicationPause(false)", "c.OnApplicationPause(false)"}));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // One exception for the pause and one for the resume; neither kept c or the listener from
    // being told.
    EXPECT_EQ(log.Count(Engine::LogType::Exception, "pause failed"), 2);
}

TEST(RuntimeShutdown, DisablesAndDestroysWhatIsLeftAndFreesHandles) {
    // No fixture here, so the journal has to be cleared by hand.
    Recorder::Journal().clear();
    // Declared outside the block so that it can be asked after the runtime is gone.
    Engine::Ref<Recorder> ref;
    {
        Engine::Runtime runtime;
        ref = GameObject::Create("a")->AddComponent<Recorder>();
        runtime.Step();
    }
    EXPECT_FALSE(ref);
    EXPECT_EQ(Recorder::Journal().back(), "r.OnDestroy");
    EXPECT_EQ(Engine::Runtime::TryCurrent(), nullptr);
}

} // namespace
