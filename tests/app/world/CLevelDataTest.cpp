// The level root record: the parts it finds belong to its own level, a fresh record's flags, a
// level without a navigation surface, and every shipped level template.
#include "WorldFixture.h"

#include "app/Configs/LevelsConfig.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ProjectSettings.h"

namespace {

using Quarvin::Ostrand::DataContainers::CLevelData;
using LevelRecord = TestSupport::WorldTest;

// Whether the component's object lies under the level's root.
bool InLevel(const Engine::Component* part, const CLevelData& level) {
    // Climbs from the part through its parents until it meets the root of the level. A null part
    // gives a null start, so the loop is skipped and a missing part counts as outside.
    for (const Engine::Transform* t = part ? &part->transform() : nullptr; t; t = t->parent())
        if (t == &level.transform()) return true;
    // Reached by a null part, and by one whose chain of parents ends at some other root, such as
    // that of another level.
    return false;
}

// Expectations, not assertions, so one run names every part that is missing or foreign. `tr` must
// be the root's own transform; the others may lie at any depth below it.
void ExpectPartsOf(const CLevelData& level) {
    EXPECT_EQ(level.tr.TryGet(), &level.transform());
    EXPECT_TRUE(InLevel(level.grid.TryGet(), level));
    EXPECT_TRUE(InLevel(level.player.TryGet(), level));
    EXPECT_TRUE(InLevel(level.battleContainer.TryGet(), level));
    EXPECT_TRUE(InLevel(level.cams.TryGet(), level));
    EXPECT_TRUE(InLevel(level.splineComputer.TryGet(), level));
    EXPECT_TRUE(InLevel(level.surface.TryGet(), level));
}

TEST_F(LevelRecord, ASecondLoadFindsOnlyItsOwnPartsAndStartsFresh) {
    WriteLevels(1);
    Start();
    ASSERT_FALSE(Load(0).IsFaulted());
    Engine::Ref<CLevelData> first = world->CurrentLevel.Value();
    // Both flags are raised on the first level so that a value carried over to the second would
    // show; on untouched flags the checks below would prove nothing.
    first->HasFreeCells.Value(true);
    first->CanLoadUnits.Value(true);
    ASSERT_FALSE(Load(0).IsFaulted());
    // Taken only after the second load, since a plain reference to the first level would dangle by
    // now. `first` is a `Ref`, which tests false once its level is destroyed.
    const CLevelData& second = *world->CurrentLevel.Value();
    EXPECT_FALSE(first);
    ExpectPartsOf(second);
    EXPECT_FALSE(second.HasFreeCells.Value());
    EXPECT_FALSE(second.CanLoadUnits.Value());
    EXPECT_FALSE(second.PlayerHasAnyTarget.Value());
    EXPECT_FALSE(second.CurrentBoss.Value());
    EXPECT_EQ(second.Bullets.Count(), 0);
}

TEST_F(LevelRecord, ALevelWithoutANavigationSurfaceLogsTheMissingObjectAndStillLoads) {
    // The false argument asks for a template without the navigation surface.
    Write("Levels/Bare.json", TestSupport::LevelTemplate("Bare", false));
    WriteConfig({"Bare"});
    Start();
    ASSERT_FALSE(Load(0).IsFaulted());
    // One exception is logged, yet the load is not faulted: the failed lookup costs the level its
    // `surface` reference and nothing more, and the grid and spline are still found.
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1);
    EXPECT_TRUE(world->LevelLoaded.Value());
    const CLevelData& level = *world->CurrentLevel.Value();
    EXPECT_FALSE(level.surface);
    EXPECT_TRUE(InLevel(level.grid.TryGet(), level));
    EXPECT_TRUE(InLevel(level.splineComputer.TryGet(), level));
}

// The parameter is an index into the level list of the shipped configuration.
class ShippedLevel : public ::testing::TestWithParam<int> {};
TEST_P(ShippedLevel, HoldsEveryPartItsRootLooksUp) {
    Engine::Runtime runtime;
    // Starts before anything is loaded, so errors from reading the content count in the last check
    // as well as those from the copy.
    Engine::LogCapture log;
    Engine::Resources::Root(TANKMERGE_ASSETS);
    Engine::ProjectSettings::Apply(); // the layers the levels name
    const auto* config =
        Engine::Resources::Load<Quarvin::Ostrand::Configs::LevelsConfig>("Configs/LevelsConfig");
    ASSERT_NE(config, nullptr);
    // Guards the indexing below: a shipped list with fewer than ten names fails here and is not
    // read past its end.
    ASSERT_LT(GetParam(), static_cast<int>(config->Levels.size()));
    const auto* level = Engine::Resources::Load<CLevelData>("Levels/" + config->Levels[GetParam()]);
    ASSERT_NE(level, nullptr) << config->Levels[GetParam()];
    // The parts are checked on a copy placed in the scene, as in play, and not on the loaded
    // template.
    const CLevelData* copy =
        Engine::Instantiate(*level, config->levelSpawnPosition, Engine::Quaternions::Identity());
    ExpectPartsOf(*copy);
    EXPECT_EQ(copy->cams->cams.size(), 4u) << "player, boss, start and end";
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0);
    Engine::Resources::UnloadAll();
}
// The end of the range is exclusive, so indices 0 to 9 run. An eleventh level would be tested only
// after raising it.
INSTANTIATE_TEST_SUITE_P(EveryLevel, ShippedLevel, ::testing::Range(0, 10));

} // namespace
