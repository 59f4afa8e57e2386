// The three-step tutorial on the running game from a saved step: which buttons the game screen
// offers, where the finger points, and how a round end moves the saved step and its flag.
#include "ScreensFixture.h"

#include "app/DataContainers/CLevelData.h"
#include "engine/assets/PlayerPrefs.h"
#include "game/grid/CCell.h"
#include "game/grid/CTutorial.h"
#include "game/grid/CUiBuyBtn.h"
#include "ui/GameEndScreen.h"
#include "ui/GameScreen.h"

#include <cmath>

namespace {

using Quarvin::Ostrand::Gui::GameScreen;
using Quarvin::Pavrel::Components::CTutorial;

class Tutorial : public TestSupport::ScreensTest {
protected:
    void Start(int step, bool fightPressed, int winStreak = 0, int looseStreak = 0) {
        // The saved values must be in place before Boot, because the game takes its step, flag and
        // streaks from them as it starts. The keys keep the game's own spelling.
        Engine::PlayerPrefs::SetInt("Titorial", step);
        Engine::PlayerPrefs::SetInt("IsConditionCompleted", fightPressed ? 1 : 0);
        Engine::PlayerPrefs::SetInt("WinStreak", winStreak);
        Engine::PlayerPrefs::SetInt("LooseStreak", looseStreak);
        Boot();
        // Time for the game screen to fade in; before that the interface takes no taps.
        Run(0.6);
    }
    GameScreen& Screen() const { return *screens().TryGet<GameScreen>(); }
    CTutorial& Record() const { return *Screen().GetComponentInChildren<CTutorial>(); }
    // The flags stand for ot, aoe and fight, in the order used by the expected lists.
    std::vector<bool> Buttons() const {
        return {Screen().ot->gameObject().activeSelf(), Screen().aoe->gameObject().activeSelf(),
                Screen().fight->gameObject().activeSelf()};
    }
    bool FingerShown() const { return Record()._buyFinger->gameObject().activeSelf(); }
    // How far right of the button's centre the finger's point is, in screen units; a large figure
    // means it points elsewhere.
    float FingerOffset(const Engine::Component& button) const {
        const Engine::Vector3 at = Record()._buyFinger->transform().position();
        const Engine::Vector3 centre = button.transform().position();
        // Checked here so that a test of the sideways offset cannot pass with the finger at
        // another height.
        EXPECT_NEAR(at.y, centre.y, 1.0f) << "at the button's height";
        return at.x - centre.x;
    }
    // A round fought whatever the step offered (the battle starts on the fight signal).
    void PlayRound(bool won) {
        // The signal is raised without a tap, since at steps 1 and 2 the Fight button may be
        // hidden.
        game()->FightClicked.Execute();
        EXPECT_TRUE(data()->IsConditionCompleted.Value()) << "every Fight sets the flag";
        game()->GameplayEnded.Execute(won);
        runtime.RunUntil([&] { return screens().TryGet<Quarvin::Ostrand::Gui::GameEndScreen>() != nullptr; },
                         5);
        game()->OpenLobby(false, won).Forget();
        const int next = roundsStarted + 1;
        // A fatal assertion leaves this helper alone, so the calling test goes on to its own
        // checks.
        ASSERT_TRUE(RunUntilRound(next));
        Run(0.6);
    }
};

TEST_F(Tutorial, AFreshStartOffersOnlyFightWithTheFingerBesideItAndFightHidesTheFinger) {
    Start(0, false);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true}));
    ASSERT_TRUE(FingerShown());
    EXPECT_NEAR(FingerOffset(*Screen().fight), 40, 1);
    Tap(*Screen().fight);
    EXPECT_FALSE(FingerShown());
    EXPECT_TRUE(data()->IsConditionCompleted.Value());
}

TEST_F(Tutorial, StepOneOffersTheAoeButtonThenFightAfterThePurchase) {
    Start(1, false);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, false}));
    EXPECT_NEAR(FingerOffset(*Screen().aoe), 40, 1);
    // Given before the tap so that the purchase can be paid for; the purchase is what turns the
    // offer from aoe to fight and moves the finger along.
    data()->Money.Value(1000);
    runtime.Step();
    Tap(*Screen().aoe->btn);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true}));
    EXPECT_NEAR(FingerOffset(*Screen().fight), 40, 1);
}

TEST_F(Tutorial, StepTwoGlidesAMergeFingerFromTheBoughtTankAndAMergeLeavesFight) {
    Start(2, false);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false}));
    data()->Money.Value(1000);
    runtime.Step();
    Tap(*Screen().ot->btn);
    // Between the purchase and the merge none of the three is offered, and the gliding finger
    // takes the place of the pointing one.
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(FingerShown());
    const Engine::Vector2 start = Record()._mergeFinger->anchoredPosition();
    ASSERT_TRUE(Record()._mergeFinger->gameObject().activeSelf());
    Run(0.5);
    const Engine::Vector2 now = Record()._mergeFinger->anchoredPosition();
    // The two distances are added so that the direction of the glide does not matter.
    EXPECT_GT(std::abs(now.x - start.x) + std::abs(now.y - start.y), 20) << "it glides";
    // Raised by hand with a null item, so no real merge is needed; the tutorial must react to the
    // signal without using the item.
    world()->CurrentLevel.Value()->ItemMerged.Execute(nullptr);
    EXPECT_FALSE(Record()._mergeFinger->gameObject().activeSelf());
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true}));
    EXPECT_NEAR(FingerOffset(*Screen().fight), 40, 1);
}

TEST_F(Tutorial, AFinishedTutorialOffersEveryButtonAndNoFinger) {
    // Steps 0 to 2 are the lessons; 3 is the value reached after the last.
    Start(3, false);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(FingerShown());
}

struct RoundCase {
    const char* name;
    int step;
    int winStreak, looseStreak; // before the round
    bool won;
    int nextStep;
    bool flag; // IsConditionCompleted after the round
    std::vector<bool> nextButtons;
};

class TutorialRounds : public Tutorial, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(TutorialRounds, ARoundEndAdvancesTheStepOnlyOnItsResult) {
    const RoundCase& c = GetParam();
    // The flag starts false, so its value after the round comes from the round itself.
    Start(c.step, false, c.winStreak, c.looseStreak);
    PlayRound(c.won);
    EXPECT_EQ(data()->Titorial.Value(), c.nextStep);
    EXPECT_EQ(data()->IsConditionCompleted.Value(), c.flag);
    // The -1 for a missing key matches no expected step, so an unsaved step fails.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Titorial", -1), c.nextStep) << "saved";
    EXPECT_EQ(Buttons(), c.nextButtons);
}

// Step 0 advances on a loss, step 1 on a win, step 2 on a win that follows another. An advance
// clears the flag and offers the next step's buttons; a step that stays keeps the flag set by
// Fight, and then Fight alone is offered.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialRounds,
    ::testing::Values(RoundCase{"StepZeroLost", 0, 0, 0, false, 1, false, {false, true, false}},
                      RoundCase{"StepZeroWon", 0, 0, 0, true, 0, true, {false, false, true}},
                      RoundCase{"StepOneLost", 1, 0, 0, false, 1, true, {false, false, true}},
                      RoundCase{"StepOneWon", 1, 0, 1, true, 2, false, {true, false, false}},
                      RoundCase{"StepTwoFirstWin", 2, 0, 0, true, 2, true, {false, false, true}},
                      RoundCase{"StepTwoSecondWin", 2, 1, 0, true, 3, false, {true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
