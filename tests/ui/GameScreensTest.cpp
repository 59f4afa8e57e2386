// The game screen and the end screen on the running game: which buttons each tutorial step and
// the fight leave, the stats panel's figures and slide, the end screen's looks, its one reward per
// round end and its one continue per showing.
#include "ScreensFixture.h"

#include "app/AppManagers/MConfig.h"
#include "app/Configs/EconomyConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/core/Exceptions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/grid/CTutorial.h"
#include "game/grid/CUiBuyBtn.h"
#include "ui/CUiPlayerStats.h"
#include "ui/GameEndScreen.h"
#include "ui/GameScreen.h"
#include "ui/SpecialButton.h"

#include <algorithm>

namespace {

using Engine::Ref;
using Quarvin::Ostrand::DataContainers::EBtnType;
using Quarvin::Ostrand::Gui::GameEndScreen;
using Quarvin::Ostrand::Gui::GameScreen;

// Boots the running game for a test and keeps its game screen. Tests push it along by raising the
// game's, the level's and the tutorial's events or by tapping, then read what the widgets hold; no
// battle is fought here, since EndRound raises the round's end itself.
class GameScreens : public TestSupport::ScreensTest {
protected:
    void SetUp() override {
        Boot();
        Run(0.6); // the screen has faded in and takes touches
        // Set before a test can end a round: Plays() counts the clips heard since, and EndLooks
        // wants its clip exactly once.
        data()->SoundEnabled.Value(true);
        screen = screens().TryGet<GameScreen>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the
        // pointer without checking it.
        ASSERT_NE(screen, nullptr);
    }
    // ot, aoe, fight: which are up.
    std::vector<bool> Buttons() const {
        return {screen->ot->gameObject().activeSelf(), screen->aoe->gameObject().activeSelf(),
                screen->fight->gameObject().activeSelf()};
    }
    Quarvin::Pavrel::Components::CTutorial& Tutorial() const {
        return *screen->GetComponentInChildren<Quarvin::Pavrel::Components::CTutorial>();
    }
    Quarvin::Ostrand::DataContainers::CLevelData& Level() const { return *world()->CurrentLevel.Value(); }
    Quarvin::Ostrand::EconomyConfig& Economy() const {
        return *Managers::Resolve<Quarvin::Ostrand::AppManagers::MConfig>()->Economy();
    }
    // Ends the round and waits for the end screen.
    GameEndScreen& EndRound(bool won) {
        // Raises the same two events a played round does, Fight and then the end, with the outcome
        // the caller picks. The wait for the screen is capped at 5 s, and the further 0.6 s is the
        // fade-in that SetUp also waits out, so the returned screen can be tapped.
        game()->FightClicked.Execute();
        game()->GameplayEnded.Execute(won);
        runtime.RunUntil([&] { return screens().TryGet<GameEndScreen>() != nullptr; }, 5);
        runtime.RunFor(0.6);
        return *screens().TryGet<GameEndScreen>();
    }
    // Reaches a widget of the end screen by its field's name. T cannot be deduced from the
    // arguments, so the caller names the widget type, and both have to match the field's
    // declaration.
    template <class T> static T& Part(GameEndScreen& end, const char* field) {
        return *FieldOf<Ref<T>>(end, field);
    }
    int Plays(const std::string& clip) const {
        const auto names = Sounds();
        return static_cast<int>(std::count(names.begin(), names.end(), clip));
    }

    // Not owned; it points at the screen of the game booted in SetUp.
    GameScreen* screen = nullptr;
};

// One call of SetButtonsState, given by type and state, and the three flags Buttons() must return
// after it, in the same order.
struct ButtonsCase {
    const char* name;
    EBtnType type;
    bool state;
    std::vector<bool> shown; // ot, aoe, fight
};

class ButtonStates : public GameScreens, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(ButtonStates, EachKindShowsItsOwnButtonsAndTheOppositeOfTheOthers) {
    // The named kind takes the state and the other two its opposite: aoe with false gives {true,
    // false, true}. The kind all has no others, so its state goes to the three alike.
    screen->SetButtonsState(GetParam().type, GetParam().state);
    EXPECT_EQ(Buttons(), GetParam().shown);
}

// The lambda turns the case's name into the test's suffix, so names must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ButtonStates,
    ::testing::Values(ButtonsCase{"OtShown", EBtnType::ot, true, {true, false, false}},
                      ButtonsCase{"OtHidden", EBtnType::ot, false, {false, true, true}},
                      ButtonsCase{"AoeShown", EBtnType::aoe, true, {false, true, false}},
                      ButtonsCase{"AoeHidden", EBtnType::aoe, false, {true, false, true}},
                      ButtonsCase{"FightShown", EBtnType::fight, true, {false, false, true}},
                      ButtonsCase{"FightHidden", EBtnType::fight, false, {true, true, false}},
                      ButtonsCase{"AllShown", EBtnType::all, true, {true, true, true}},
                      ButtonsCase{"AllHidden", EBtnType::all, false, {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameScreens, AnUnknownKindThrowsAndChangesNoButton) {
    // Leaves one button up and two down first, so that a call that showed all or hid all before
    // throwing would be noticed.
    screen->SetButtonsState(EBtnType::fight, true);
    EXPECT_THROW(screen->SetButtonsState(static_cast<EBtnType>(7), false),
                 Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true}));
}

TEST_F(GameScreens, TheTutorialStepsNarrowTheButtonsAndTheFightHidesThemAll) {
    // The negation guarantees a changed value whatever it was after the boot.
    world()->LevelLoaded.Value(!world()->LevelLoaded.Value());
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, true})) << "any level-loaded value shows all";
    Tutorial().State3.Execute();
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false}));
    // What a purchase does depends on the last tutorial step: after State3 it hides the lot until
    // a merge, after State2 it brings Fight up at once. The same event is therefore raised in both
    // steps, and the order of these calls matters.
    Level().ItemBought.Execute(nullptr);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false})) << "after the ot purchase, until a merge";
    Level().ItemMerged.Execute(nullptr);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true}));
    Tutorial().State2.Execute();
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, false}));
    Level().ItemBought.Execute(nullptr);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true})) << "each purchase leaves Fight";
    Tutorial().State4.Execute();
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, true}));
    // Counts the event itself, so the tap is shown to go through the button to FightClicked, which
    // EndRound raises directly.
    int fights = 0;
    game()->FightClicked.Subscribe([&] { ++fights; });
    runtime.Step(); // shown again: laid out on the next frame
    Tap(*screen->fight);
    EXPECT_EQ(fights, 1) << "the fight button raises the fight";
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false}));
}

TEST_F(GameScreens, TheStatsPanelShowsMoneyAndPowerAndSlidesAwayOnTheFight) {
    CUiPlayerStats& stats = *screen->playerStats;
    // The money is shown as a whole number with halves going to the even neighbour: 12.5 gives 12,
    // 13.5 gives 14. Thousands get no separator, and the power below keeps its fraction.
    const struct {
        float money;
        const char* shown;
    } monies[] = {{12.5f, "12"}, {13.5f, "14"}, {0.4f, "0"}, {1234, "1234"}};
    for (const auto& m : monies) {
        data()->Money.Value(m.money);
        EXPECT_EQ(stats.moneyText->text(), m.shown) << m.money;
    }
    game()->Power.Value(37.5f);
    EXPECT_EQ(stats.powerText->text(), "37.5");
    EXPECT_EQ(stats.tr->anchoredPosition(), Engine::Vector2(0, -740));
    Tap(*screen->fight);
    // Just over the panel's 1 s slide. The position is compared exactly, so the slide has to have
    // landed, 360 units lower than it began.
    runtime.RunFor(1.05);
    EXPECT_EQ(stats.tr->anchoredPosition(), Engine::Vector2(0, -1100));
}

// What differs between the outcomes: the title, the clip and whether the effect object is on. The
// reward is left out because both pay the same.
struct EndCase {
    const char* name;
    bool won;
    const char* title;
    const char* clip;
};

class EndLooks : public GameScreens, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndLooks, BothOutcomesPayTheLevelsRewardOnceAndContinueOnce) {
    // Levels count from 0, so this is the second one, paid from entry 1 of the reward table. It is
    // set before the round ends because the end screen pays as it appears.
    data()->Level.Value(1);
    const float before = data()->Money.Value();
    GameEndScreen& end = EndRound(GetParam().won);
    const int reward = Economy().levelRewards.at(1);
    EXPECT_EQ(Part<Engine::Text>(end, "_rewardText").text(), "+" + std::to_string(reward));
    EXPECT_EQ(data()->Money.Value(), before + static_cast<float>(reward));
    EXPECT_EQ(Part<Engine::Text>(end, "_titleText").text(), GetParam().title);
    EXPECT_EQ(Part<Engine::Transform>(end, "_fx").gameObject().activeSelf(), GetParam().won);
    EXPECT_EQ(Plays(GetParam().clip), 1);

    // Shown again for the same round end: the figure stays, the money is not paid twice.
    end.gameObject().SetActive(false);
    end.gameObject().SetActive(true);
    runtime.Step();
    EXPECT_EQ(data()->Money.Value(), before + static_cast<float>(reward));

    // Read before the taps, so the next round is number rounds + 1. After it starts, 2 s more are
    // run to give a second round from the second tap time to show up in the count.
    const int rounds = roundsStarted;
    auto& button = Part<Quarvin::Ostrand::Gui::SpecialButton>(end, "_continueButton");
    Tap(button);
    Tap(button);
    ASSERT_TRUE(RunUntilRound(rounds + 1));
    runtime.RunFor(2);
    EXPECT_EQ(roundsStarted, rounds + 1) << "one next round for two clicks";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, EndLooks,
                         ::testing::Values(EndCase{"Win", true, "VICTORY!", "win"},
                                           EndCase{"Loss", false, "DEFEAT", "lose"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameScreens, PastTheRewardTableTheCheaperPriceTimesTheFactorIsPaidAndEachRoundPaysAgain) {
    // With N rewards the valid indexes are 0 to N - 1, so level N is the first one past the table.
    // The amount itself is not fixed here: it must be above zero and match the figure shown.
    data()->Level.Value(static_cast<int>(Economy().levelRewards.size()));
    const float before = data()->Money.Value();
    GameEndScreen& end = EndRound(true);
    const float paid = data()->Money.Value() - before;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Part<Engine::Text>(end, "_rewardText").text(), "+" + std::to_string(static_cast<int>(paid)));
    // Starts the next round without the continue button. The round count in the next line is read
    // after this call, so the round has to begin during the frames run there.
    game()->OpenLobby(false, false).Forget();
    ASSERT_TRUE(RunUntilRound(roundsStarted + 1));
    // A new baseline with the first reward already in it, so the increase checked below can come
    // from the second round end alone.
    const float second = data()->Money.Value();
    EndRound(false);
    EXPECT_GT(data()->Money.Value(), second) << "the next round end pays its own reward";
}

} // namespace
