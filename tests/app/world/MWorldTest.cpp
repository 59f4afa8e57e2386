// Level choice and loading: which level an index plays, the order of a load's events, a fresh
// level each time, loads that overlap, and loads that cannot be done.
#include "WorldFixture.h"

#include "engine/core/Random.h"

#include <set>

namespace {

using Quarvin::Ostrand::DataContainers::CLevelData;
using LevelWorld = TestSupport::WorldTest;

// One row: the rule written to the configuration with its interval, the index asked for, and the
// name of the level that must play.
struct ChoiceCase {
    const char* name;
    std::string mode;
    int x, y;
    int index;
    std::string plays;
};
// `WorldTest` is already a test fixture, so only the parameter interface is added; `TestWithParam`
// would bring in a second `Test` base.
class LevelChoice : public TestSupport::WorldTest, public ::testing::WithParamInterface<ChoiceCase> {};
TEST_P(LevelChoice, PlaysTheLevelOfTheRule) {
    const ChoiceCase& c = GetParam();
    WriteLevels(10, c.mode, c.x, c.y);
    Start();
    ASSERT_FALSE(Load(c.index).IsFaulted());
    EXPECT_EQ(Playing(), c.plays);
}
// Ten levels, L0 to L9. Index 3 is inside the list and plays as it is, whatever the rule. Past the
// end, LoopAll wraps over the whole list, so 12 gives L2. LoopInterval 5 to 9 has five levels with
// both ends included: 10 gives L5, 14 gives L9, and 15 wraps to L5 again.
INSTANTIATE_TEST_SUITE_P(
    TenLevels, LevelChoice,
    ::testing::Values(ChoiceCase{"InTheListAsItIs", "LoopInterval", 5, 9, 3, "L3"},
                      ChoiceCase{"LoopAllPastTheEnd", "LoopAll", 5, 9, 12, "L2"},
                      ChoiceCase{"LoopAllAtTheLength", "LoopAll", 5, 9, 10, "L0"},
                      ChoiceCase{"LoopIntervalAtTheLength", "LoopInterval", 5, 9, 10, "L5"},
                      ChoiceCase{"LoopIntervalAtItsEnd", "LoopInterval", 5, 9, 14, "L9"},
                      ChoiceCase{"LoopIntervalAgain", "LoopInterval", 5, 9, 15, "L5"},
                      ChoiceCase{"RandomFromAnIntervalOfOne", "RandomFromInterval", 3, 3, 12, "L3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelWorld, RandomChoicesPastTheEndStayInTheirRange) {
    WriteLevels(10, "RandomFromInterval", 6, 8);
    Start();
    // A fixed seed makes the draws the same on every run, so the test cannot pass one time and
    // fail the next.
    Engine::Random::InitState(7);
    std::set<std::string> seen;
    // Index 25 is past the ten levels, so each round draws anew. Thirty draws leave ample room for
    // all three levels of the interval to turn up.
    for (int round = 0; round < 30; ++round) {
        ASSERT_FALSE(Load(25).IsFaulted());
        seen.insert(Playing());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"L6", "L7", "L8"})) << "each of the interval, nothing else";
}

TEST_F(LevelWorld, ALoadRaisesItsEventsInOrderAndPublishesAFreshLevelEachTime) {
    WriteLevels(2);
    Start();
    std::vector<std::string> events;
    world->LevelLoaded.Subscribe([&](bool loaded) { events.push_back(loaded ? "loaded" : "cleared"); });
    world->LevelReloading.Subscribe([&] { events.push_back("reloading"); });
    world->CurrentLevel.Subscribe([&](const Engine::Ref<CLevelData>& level) {
        events.push_back(level ? "level " + level->gameObject().Name() : "no level");
    });
    // Emptied after subscribing, so that anything a subscription reports by itself is not taken
    // for an event of the load.
    events.clear();

    ASSERT_FALSE(Load(1).IsFaulted());
    // There is no "cleared" here, because `LevelLoaded` was already false before the first load.
    EXPECT_EQ(events, (std::vector<std::string>{"reloading", "level L1(Clone)", "loaded"}));
    Engine::Ref<CLevelData> first = world->CurrentLevel.Value();
    events.clear();
    ASSERT_FALSE(Load(1).IsFaulted());
    // With a level in play, `LevelLoaded` drops to false before the reload is announced. "no
    // level" does not appear: the new level takes the place of the old one without an empty value
    // being published between them.
    EXPECT_EQ(events, (std::vector<std::string>{"cleared", "reloading", "level L1(Clone)", "loaded"}));
    EXPECT_FALSE(first) << "the previous level is destroyed";
    EXPECT_EQ(Engine::GameObject::FindObjectsOfType<CLevelData>().size(), 1u);
    EXPECT_EQ(world->CurrentLevel.Value()->transform().position(), Engine::Vector3(0, 0, 5));
}

TEST_F(LevelWorld, TwoLoadsAskedForTogetherRunOneAfterTheOther) {
    WriteLevels(3);
    Start();
    // The index is set before each call, and the second is changed while the first load is still
    // under way. The last one asked for has to be the level that stays.
    data->Level.Value(1);
    Engine::Task<> first = world->LoadLevel();
    data->Level.Value(2);
    Engine::Task<> second = world->LoadLevel();
    int reloads = 0;
    // Both loads have been asked for by now, and the first has already raised its event unheard.
    // The single event counted is that of the second, raised while the tasks are run to their end.
    world->LevelReloading.Subscribe([&] { ++reloads; });
    runtime.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 5);
    EXPECT_FALSE(first.IsFaulted());
    EXPECT_FALSE(second.IsFaulted());
    EXPECT_EQ(reloads, 1) << "the second waited for the first to end before it cleared";
    // One more frame, so that a level already marked for destruction is gone before the survivors
    // are counted.
    runtime.Step();
    const auto alive = Engine::GameObject::FindObjectsOfType<CLevelData>();
    ASSERT_EQ(alive.size(), 1u) << "no level is left behind";
    EXPECT_EQ(Playing(), "L2");
    // The surviving level must hold its own grid, and not one found in the level it replaced.
    EXPECT_EQ(&alive.front()->grid->gameObject().transform().parent()->gameObject(),
              &alive.front()->gameObject());
}

// One row of bad content. `levels` is kept as JSON so that it can be written to the configuration
// as it stands, an empty array included; `error` need only be a part of the message.
struct FailureCase {
    const char* name;
    Engine::Json levels;
    std::string mode;
    int x, y;
    int index;
    std::string error; // in the load's error, logged where the game catches it
};
class FailedLoad : public TestSupport::WorldTest, public ::testing::WithParamInterface<FailureCase> {};
// The previous level goes first; the failed load leaves no level and LevelLoaded false, and a
// later load of a good level plays.
TEST_P(FailedLoad, EndsWithItsErrorAfterThePreviousLevelHasGoneAndTheNextLoadPlays) {
    const FailureCase& c = GetParam();
    Write("Levels/Good.json", TestSupport::LevelTemplate("Good"));
    // Each case gets the same templates and picks from them by its list. This one has a layer that
    // is not a whole number, the next has an object but no level record on it, and "Missing" is
    // deliberately never written.
    Write("Levels/Broken.json", Engine::Json{{"objects", {{{"name", "Broken"}, {"layer", 3.5}}}}});
    Write("Levels/NoRoot.json", Engine::Json{{"objects", {{{"name", "NoRoot"}}}}});
    WriteConfig(c.levels, c.mode, c.x, c.y);
    Start();
    data->Level.Value(0);
    // The emptiness test has to come first, since an empty list has no element 0 to compare. That
    // case runs without an earlier level.
    if (!c.levels.empty() && c.levels[0] == "Good") {
        ASSERT_FALSE(Load(0).IsFaulted()) << "a level in play before the failed load";
    }

    Engine::Task<> load = Load(c.index);
    // Asserted so that `Result` below is sure to have an error to throw; otherwise the catch
    // block, and the check of the message in it, could be passed over silently.
    ASSERT_TRUE(load.IsFaulted());
    try {
        load.Result();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
    // Gives the destroyed level a frame to leave the scene before the search for survivors.
    runtime.Step();
    EXPECT_FALSE(world->LevelLoaded.Value());
    EXPECT_FALSE(world->CurrentLevel.Value());
    EXPECT_TRUE(Engine::GameObject::FindObjectsOfType<CLevelData>().empty());

    // An empty list has no good level to go on with.
    if (c.levels.empty()) return;
    // Index 0 lies inside the list, so the rule is not consulted, and "Good" plays even in the
    // cases whose interval is invalid.
    ASSERT_FALSE(Load(0).IsFaulted()) << "the game goes on with the next good load";
    EXPECT_EQ(Playing(), "Good");
}
// The two interval cases ask for index 4 of a two-level list, since the interval matters only past
// the end. (1, 0) runs backwards, and (1, 2) reaches beyond the last index, 1. The last case is
// refused for its name, which climbs out of the levels folder.
INSTANTIATE_TEST_SUITE_P(
    BadContent, FailedLoad,
    ::testing::Values(
        FailureCase{"NegativeIndex", {"Good"}, "LoopAll", 0, 0, -1, "Level index is less than 0!"},
        FailureCase{"EmptyList", Engine::Json::array(), "LoopAll", 0, 0, 0, "The level list is empty"},
        FailureCase{"ReversedInterval", {"Good", "Good"}, "LoopInterval", 1, 0, 4, "interval (1, 0)"},
        FailureCase{
            "IntervalPastTheList", {"Good", "Good"}, "RandomFromInterval", 1, 2, 4, "interval (1, 2)"},
        FailureCase{
            "MissingTemplate", {"Good", "Missing"}, "LoopAll", 0, 0, 1, "Levels/Missing: no level there"},
        FailureCase{
            "RootWithoutRecord", {"Good", "NoRoot"}, "LoopAll", 0, 0, 1, "Levels/NoRoot: no level there"},
        FailureCase{"BrokenTemplate", {"Good", "Broken"}, "LoopAll", 0, 0, 1, "Levels/Broken.json"},
        FailureCase{"NameLeavingTheFolder",
                    {"Good", "../Configs/CoreConfig"},
                    "LoopAll",
                    0,
                    0,
                    1,
                    "plain resource path"}),
    [](const auto& info) { return std::string(info.param.name); });

// The error reaches the caller in the task and also the log, there exactly once and with the
// manager's prefix.
TEST_F(LevelWorld, ANegativeIndexLogsItsLine) {
    WriteLevels(1);
    Start();
    EXPECT_TRUE(Load(-1).IsFaulted());
    EXPECT_EQ(log.Count(Engine::LogType::Error, "[MWorld] Level index is less than 0!"), 1);
}

} // namespace
