/*
 * Pins down the life of a scene singleton, with EntitiesContainer as the sample: made on first
 * use, kept when the scene active at that time unloads, and null with a warning once it was
 * destroyed or the runtime has quit. The last test builds its runtimes itself, because it needs
 * two runs one after the other.
 */
#include "FrameworkFixture.h"

#include "engine/core/Scene.h"
#include "framework/ecs/EntitiesContainer.h"

namespace {

using Tarnix::Core::EntitiesContainer;

const char* const Warning =
    "[Singleton] Instance 'Tarnix.Core.EntitiesContainer' already destroyed. Returning null.";

class SceneSingleton : public TestSupport::FrameworkTest {};

TEST_F(SceneSingleton, FirstUseCreatesAPersistentObjectNamedAfterTheClass) {
    Engine::Scene& loader = runtime.ActiveScene();
    EntitiesContainer* container = EntitiesContainer::Instance();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->gameObject().Name(), "EntitiesContainer");
    runtime.SetActiveScene(runtime.CreateScene("GameProd"));
    runtime.UnloadScene(loader);
    EXPECT_EQ(EntitiesContainer::Instance(), container);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);
}

TEST_F(SceneSingleton, AnInstancePlacedInASceneGoesWithItForTheRestOfTheRun) {
    Engine::Scene& level = runtime.CreateScene("Level");
    runtime.SetActiveScene(level);
    auto* placed = Engine::GameObject::Create("placed")->AddComponent<EntitiesContainer>();
    EXPECT_EQ(EntitiesContainer::Instance(), placed);
    runtime.UnloadScene(level);
    EXPECT_EQ(EntitiesContainer::Instance(), nullptr);
    // The repeated call is null as well and warns again, which makes the count 2; no replacement
    // is created.
    EXPECT_EQ(EntitiesContainer::Instance(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, Warning), 2);
}

TEST_F(SceneSingleton, AfterQuitEveryCallIsNullWithTheWarning) {
    ASSERT_NE(EntitiesContainer::Instance(), nullptr);
    runtime.Quit();
    EXPECT_EQ(EntitiesContainer::Instance(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, Warning), 1);
}

TEST(SceneSingletonRuns, ANewRunStartsWithoutTheLastRunsShutDown) {
    {
        Engine::Runtime first;
        ASSERT_NE(EntitiesContainer::Instance(), nullptr);
        first.Quit();
    }
    // The inner scope has destroyed the first runtime by now, so the two runs do not overlap.
    Engine::Runtime second;
    // Capturing starts after the first run, so only warnings of the second one count.
    Engine::LogCapture log;
    EXPECT_NE(EntitiesContainer::Instance(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);
}

} // namespace
