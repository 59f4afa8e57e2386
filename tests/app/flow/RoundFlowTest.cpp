// The round loop on the game scene: three rounds in a row, the end delays, which OpenLobby moves
// the level on, the start money, one round end per round, and transitions that overlap.
#include "GameSceneFixture.h"

#include "app/Configs/EconomyConfig.h"
#include "ui/GameEndScreen.h"
#include "ui/GameScreen.h"

#include <fstream>

namespace {

using Engine::AnalyticsEvent;
using Quarvin::Gui::DisplayMode;
using RoundFlow = TestSupport::GameSceneTest;

struct Saved {
    int level, winStreak, looseStreak, winsAmount, losesAmount;
    bool operator==(const Saved&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Saved& s) {
    return out << "level " << s.level << ", streaks " << s.winStreak << "/" << s.looseStreak << ", amounts "
               << s.winsAmount << "/" << s.losesAmount;
}
Saved InStore() {
    using Engine::PlayerPrefs::GetInt;
    return {GetInt("Level"), GetInt("WinStreak"), GetInt("LooseStreak"), GetInt("WinsAmount"),
            GetInt("LosesAmount")};
}

float StartMoney() {
    using Quarvin::Ostrand::AppManagers::MConfig;
    return static_cast<float>(
        Selvane::Common::ManagersCore::Managers::Resolve<MConfig>()->Economy()->startMoney);
}

TEST_F(RoundFlow, WinLossWinMovesTheLevelOnAfterEachWinAndKeepsTheCounters) {
    Boot();
    EXPECT_EQ(Playing(), "Level_1");
    EXPECT_TRUE(screens().TryGet<Quarvin::Ostrand::Gui::GameScreen>());
    EXPECT_EQ(data()->Money.Value(), StartMoney()) << "the first level starts from the start money";

    struct Round {
        bool won;
        double delay;
        std::string next;
        Saved saved;
        AnalyticsEvent event;
    };
    const Round rounds[] = {{true, 0.75, "Level_2", {1, 1, 0, 1, 0}, {"progression", "complete", "1"}},
                            {false, 0.25, "Level_2", {1, 0, 1, 1, 1}, {"progression", "fail", "2"}},
                            {true, 0.75, "Level_3", {2, 1, 0, 2, 1}, {"progression", "complete", "2"}}};
    int round = 1;
    for (const Round& r : rounds) {
        SCOPED_TRACE("round " + std::to_string(round));
        journal.clear();
        game()->FightClicked.Execute();
        game()->GameplayEnded.Execute(r.won);
        EXPECT_TRUE(game()->RoundVictoryResult.Value() == r.won);
        runtime.RunFor(r.delay - 0.05);
        EXPECT_TRUE(journal.empty()) << "the end delay has not passed";
        runtime.RunFor(0.1);
        const std::string result = r.won ? "won" : "lost";
        EXPECT_EQ(journal, (std::vector<std::string>{"pre " + result, "finished " + result}));
        EXPECT_TRUE(screens().TryGet<Quarvin::Ostrand::Gui::GameEndScreen>());
        EXPECT_EQ(Progressions().back(), r.event);

        game()->OpenLobby(false, r.won).Forget(); // the end screen's continue button
        ASSERT_TRUE(RunUntilRound(++round));
        EXPECT_EQ(Playing(), r.next);
        EXPECT_EQ(InStore(), r.saved);
        EXPECT_EQ(data()->Level.Value(), r.saved.level);
        EXPECT_FALSE(game()->RoundVictoryResult.Value()) << "back to false once the next round is launched";
        EXPECT_TRUE(screens().TryGet<Quarvin::Ostrand::Gui::GameScreen>());
    }
    // Each Fight sent the level it was pressed on.
    std::vector<std::string> starts;
    for (const AnalyticsEvent& e : Progressions())
        if (e.status == "start") starts.push_back(e.progression);
    EXPECT_EQ(starts, (std::vector<std::string>{"1", "2", "2"}));
}

struct LobbyCase {
    const char* name;
    bool restart, victory;
    int level;
};
class NextRound : public RoundFlow, public ::testing::WithParamInterface<LobbyCase> {};
// The level moves before the next load asks for it.
TEST_P(NextRound, MovesTheLevelOnOnlyAfterAWinThatIsNotARestart) {
    Boot();
    std::vector<int> levelWhenReloading;
    world()->LevelReloading.Subscribe([&] { levelWhenReloading.push_back(data()->Level.Value()); });
    game()->OpenLobby(GetParam().restart, GetParam().victory).Forget();
    EXPECT_EQ(data()->Level.Value(), GetParam().level);
    ASSERT_TRUE(RunUntilRound(2));
    EXPECT_EQ(levelWhenReloading, (std::vector<int>{GetParam().level}));
    EXPECT_EQ(Playing(), "Level_" + std::to_string(GetParam().level + 1));
}
INSTANTIATE_TEST_SUITE_P(Buttons, NextRound,
                         ::testing::Values(LobbyCase{"Won", false, true, 1},
                                           LobbyCase{"RestartAfterAWin", true, true, 0},
                                           LobbyCase{"Lost", false, false, 0},
                                           LobbyCase{"Restart", true, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundFlow, EveryLaunchOnTheFirstLevelStartsFromTheStartMoneyAndOtherLevelsKeepTheirMoney) {
    Boot();
    data()->Money.Value(120); // a reward credited on the end screen
    game()->OpenLobby(false, false).Forget();
    ASSERT_TRUE(RunUntilRound(2));
    EXPECT_EQ(data()->Money.Value(), StartMoney());
    data()->Money.Value(120);
    game()->OpenLobby(false, true).Forget();
    ASSERT_TRUE(RunUntilRound(3));
    EXPECT_EQ(data()->Money.Value(), 120.0f);
}

TEST_F(RoundFlow, OnlyTheFirstResultOfARoundEndsItAndAResultAfterARestartEndsNothing) {
    Boot();
    game()->GameplayEnded.Execute(true);
    game()->GameplayEnded.Execute(false);
    runtime.RunFor(1.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"pre won", "finished won"}));
    game()->OpenLobby(true, false).Forget(); // the top panel's restart
    game()->GameplayEnded.Execute(false);
    ASSERT_TRUE(RunUntilRound(2));
    runtime.RunFor(1.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"pre won", "finished won"}));
    EXPECT_EQ(InStore(), (Saved{0, 1, 0, 1, 0}));
}

// The end screen's button pressed twice, or Fight pressed while the next round is on its way:
// one transition, one round, one level step, and no level-start event for the abandoned press.
TEST_F(RoundFlow, OverlappingTransitionsOpenOneRoundAtATime) {
    Boot();
    game()->GameplayEnded.Execute(true);
    runtime.RunFor(1.0);
    game()->OpenLobby(false, true).Forget();
    game()->OpenLobby(false, true).Forget();
    game()->LaunchRound().Forget();
    game()->FightClicked.Execute();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "A round is being opened already"), 2);
    runtime.RunFor(0.5);
    game()->FightClicked.Execute(); // during the fade
    ASSERT_TRUE(RunUntilRound(2));
    runtime.RunFor(5.0);
    EXPECT_EQ(roundsStarted, 2);
    EXPECT_EQ(data()->Level.Value(), 1);
    EXPECT_EQ(Engine::GameObject::FindObjectsOfType<Quarvin::Ostrand::DataContainers::CLevelData>().size(),
              1u);
    for (const AnalyticsEvent& e : Progressions())
        EXPECT_NE(e.status, "start");
    game()->FightClicked.Execute();
    EXPECT_EQ(Progressions().back(), (AnalyticsEvent{"progression", "start", "2"}));
}

// A restart during the end delay: the ended round still reports once and shows its end screen,
// whose button then changes nothing, and the next round leaves the game screen on top.
TEST_F(RoundFlow, ARestartDuringTheEndDelayStillEndsThatRoundOnceAndTheNextRoundTakesOver) {
    Boot();
    game()->GameplayEnded.Execute(true);
    runtime.RunFor(0.3);
    game()->OpenLobby(true, false).Forget();
    runtime.RunFor(0.6);
    EXPECT_EQ(journal, (std::vector<std::string>{"pre won", "finished won"}));
    EXPECT_TRUE(screens().TryGet<Quarvin::Ostrand::Gui::GameEndScreen>());
    game()->OpenLobby(false, true).Forget(); // its continue button, mid-transition
    ASSERT_TRUE(RunUntilRound(2));
    runtime.RunFor(1.0);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(data()->Level.Value(), 0);
    EXPECT_EQ(screens().GetStackLast(DisplayMode::Screen),
              screens().TryGet<Quarvin::Ostrand::Gui::GameScreen>());
    EXPECT_FALSE(screens().TryGet<Quarvin::Ostrand::Gui::GameEndScreen>());
}

// A level that cannot be loaded: its error is logged, the round still starts (without a level),
// so the player can restart, and the next good level plays.
TEST_F(RoundFlow, ABrokenLevelFileIsLoggedAndTheGameGoesOn) {
    std::ofstream(CopyContent() / "Levels" / "Level_2.json") << "{\"objects\": [{\"name\": ";
    Boot(true);
    game()->GameplayEnded.Execute(true);
    runtime.RunFor(1.0);
    game()->OpenLobby(false, true).Forget();
    ASSERT_TRUE(RunUntilRound(2)) << "the round starts without its level";
    EXPECT_EQ(log.Count(Engine::LogType::Exception, "Levels/Level_2.json"), 1);
    EXPECT_EQ(Playing(), "");
    EXPECT_TRUE(screens().TryGet<Quarvin::Ostrand::Gui::GameScreen>());
    data()->Level.Value(2);
    game()->OpenLobby(true, false).Forget();
    ASSERT_TRUE(RunUntilRound(3));
    EXPECT_EQ(Playing(), "Level_3");
}

} // namespace
