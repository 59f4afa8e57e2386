/*
 * Drives scene changes through SceneManager and reads their effect from the Probe journal, the
 * active scene and the objects that can be found by name. The tests start with the scene "First"
 * loaded and one of its objects marked to survive. A load requested with LoadSceneAsync takes
 * effect in the next runtime.Step(), while LoadScene acts at once and is refused during a step.
 */
#include "TestTypes.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

using AssetsTest::Probe;
using Engine::GameObject;
namespace SceneManager = Engine::SceneManager;

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        Engine::Resources::Root(TANKMERGE_ASSET_FIXTURES);
        SceneManager::LoadScene("First");
        // Keeper is marked while "First" is still loaded, so a later load can show that it
        // survives.
        runtime.DontDestroyOnLoad(*GameObject::Find("Keeper"));
        // A frame is run before the journal is cleared because Start hooks come with a step. Left
        // pending, they would mix with the entries the tests compare.
        runtime.Step();
        Probe::Journal().clear();
    }
    Engine::Runtime runtime;
};

TEST_F(SceneManagerTest, LoadReplacesTheOldSceneThenWakesTheNewOneWhole) {
    Engine::AsyncOperation load = SceneManager::LoadSceneAsync("Second");
    EXPECT_FALSE(load.IsDone());
    EXPECT_TRUE(Probe::Journal().empty()) << "nothing happens before the next frame";
    runtime.Step();
    ASSERT_TRUE(load.IsDone());
    EXPECT_EQ(load.Error(), "");
    // The old scene is taken down before the new one wakes, and Awake and OnEnable run object by
    // object. Start follows in the next step.
    EXPECT_EQ(Probe::Journal(),
              (std::vector<std::string>{"old.OnDisable", "old.OnDestroy", "manager.Awake", "manager.OnEnable",
                                        "cell.Awake", "cell.OnEnable"}));
    runtime.Step();
    EXPECT_EQ(Probe::Journal().back(), "cell.Start");

    EXPECT_EQ(runtime.ActiveScene().name(), "Second");
    EXPECT_EQ(GameObject::Find("Old"), nullptr);
    ASSERT_NE(GameObject::Find("Keeper"), nullptr) << "kept across loads";
    auto* manager = GameObject::Find("Manager")->GetComponent<Probe>();
    EXPECT_EQ(manager->gameObject().scene(), &runtime.ActiveScene());
    EXPECT_EQ(manager->target, &GameObject::Find("Cell")->transform())
        << "a reference between roots of the scene";
    EXPECT_EQ(manager->gameObject().Name(), "Manager") << "scene objects keep their names";
}

TEST_F(SceneManagerTest, BrokenSceneIsRefusedAndTheLoadedOneStays) {
    Engine::AsyncOperation load = SceneManager::LoadSceneAsync("Broken");
    runtime.Step();
    ASSERT_TRUE(load.IsDone());
    // An asynchronous load reports failure through Error, while the immediate one at the end
    // throws. The old scene survives because the bad reference is found before it is taken down.
    EXPECT_EQ(load.Error(),
              "fixtures/Scenes/Broken.json: /objects/0/components/0/target: a reference to a missing object: "
              "no object at \"Nowhere\" in this file");
    EXPECT_EQ(runtime.ActiveScene().name(), "First");
    EXPECT_NE(GameObject::Find("Old"), nullptr);
    EXPECT_EQ(GameObject::Find("Manager"), nullptr);
    EXPECT_TRUE(Probe::Journal().empty()) << "no hook of the old or the refused scene ran";
    EXPECT_THROW(SceneManager::LoadScene("Missing"), Engine::AssetError);
}

TEST_F(SceneManagerTest, ImmediateLoadIsRefusedInsideAFrame) {
    bool refused = false;
    runtime.Schedule(Engine::FramePhase::Update, [&] {
        // Caught inside the callback, so that the exception does not travel through Step and the
        // frame can finish.
        try {
            SceneManager::LoadScene("Second");
        } catch (const Engine::InvalidOperationException&) {
            refused = true;
        }
    });
    runtime.Step();
    EXPECT_TRUE(refused);
    EXPECT_NE(GameObject::Find("Old"), nullptr);
}

} // namespace
