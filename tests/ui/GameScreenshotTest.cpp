// The game screen and the end screen as the player sees them: the merge phase with its buy
// buttons, Fight and the money and power panel; the fight with the buttons gone and the panel slid
// away; a won and a lost round played to their end screens; and the tutorial's finger at each step.
#include "ScreenshotFixture.h"

#include "app/DataContainers/CLevelData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/CPlayer.h"
#include "game/grid/CBattleGrid.h"
#include "game/grid/CCell.h"
#include "game/grid/CTutorial.h"
#include "game/grid/CUiBuyBtn.h"
#include "ui/CUiPlayerStats.h"
#include "ui/GameEndScreen.h"
#include "ui/GameScreen.h"

#include <cmath>

namespace {

using Engine::Ref;
using Quarvin::Ostrand::Gui::GameEndScreen;
using Quarvin::Ostrand::Gui::GameScreen;
using TestSupport::Bluish;
using TestSupport::Brightness;
using TestSupport::Golden;
using TestSupport::Greenish;
using TestSupport::Reddish;
using TestSupport::Whitish;

// Both sizes are 9:16 and the second doubles the first in each direction, so limits given as a
// share of a widget's area can serve for both.
const auto PhoneOnly = ::testing::Values(TestSupport::Resolution{540, 960});
const auto Phones = ::testing::Values(TestSupport::Resolution{540, 960}, TestSupport::Resolution{1080, 1920});

// The finger's outline.
bool Ink(const Engine::Color& c) {
    // Needs a blue cast as well as darkness: (0.10, 0.13, 0.20) passes, while pure black fails
    // because its blue does not exceed its red.
    return Brightness(c) < 0.25f && c.b > c.r + 0.04f;
}
// The cards under the buttons and figures.
bool Slate(const Engine::Color& c) {
    // Tests darkness alone, with no hue, so a pixel that passes Ink passes here too. Use it where
    // the surroundings are bright.
    return Brightness(c) < 0.35f;
}
// A light grey leaning to blue, such as (0.50, 0.55, 0.60). Gold fails, having less blue than red.
bool Steel(const Engine::Color& c) {
    return c.b > c.r + 0.05f && Brightness(c) > 0.45f;
}
// Compares green with red and leaves blue out. No colour can pass both this and DarkRed, since
// each wants its own channel ahead by more than 0.05.
bool DarkGreen(const Engine::Color& c) {
    return c.g > c.r + 0.05f && Brightness(c) < 0.35f;
}
bool DarkRed(const Engine::Color& c) {
    return c.r > c.g + 0.05f && Brightness(c) < 0.35f;
}
// The band on green sets orange apart from its neighbours: (0.95, 0.55, 0.10) passes, a red with
// green at 0.2 falls below it and a yellow with green at 0.9 lies above it.
bool Orange(const Engine::Color& c) {
    return c.r > 0.8f && c.g > 0.35f && c.g < 0.75f && c.b < 0.35f;
}

// Pictures of the game with the tutorial already over. The tests pair two kinds of check: a
// widget's text proves the value, and the colours in its area of the shot prove that it was drawn.
class GamePictures : public TestSupport::ScreenshotTest {
protected:
    void BootGame() override {
        // Has to be stored before Boot, so that the game starts up with this step saved.
        Engine::PlayerPrefs::SetInt("Titorial", 3); // past the tutorial: every button is offered
        Boot();
    }
    // Looked up on every call and not cached; the game screen must be up when it is used.
    GameScreen& Screen() const { return *screens().TryGet<GameScreen>(); }
    CUiPlayerStats& Stats() const { return *Screen().playerStats; }
};

TEST_P(GamePictures, TheMergePhaseShowsBothBuyButtonsFightAndTheMoneyAndPowerPanel) {
    // Set before the shot, so the picture and the text check further down speak of the same
    // figure.
    data()->Money.Value(1234);
    auto shot = Shot("MergePhase");
    // Share suits text, where a few white pixels among the dark ones are enough; MeanOf suits the
    // coin and the icons, which have one overall hue. That is why the digits' limit is as low as
    // 0.01.
    for (CUiBuyBtn* button : {Screen().ot.TryGet(), Screen().aoe.TryGet()}) {
        SCOPED_TRACE(button->gameObject().Name());
        EXPECT_GT(Share(*shot, *button->bgImage, Slate), 0.4f) << "a dark slate card";
        EXPECT_TRUE(Golden(MeanOf(*shot, *button->coinImage, 0.4f))) << "the coin beside the price";
        EXPECT_GT(Share(*shot, *button->price, Whitish), 0.01f) << "the price's digits";
    }
    EXPECT_TRUE(Bluish(MeanOf(*shot, *Screen().ot->iconImage, 0.6f))) << "the cannon tank's blue";
    EXPECT_TRUE(Greenish(MeanOf(*shot, *Screen().aoe->iconImage, 0.6f))) << "the mortar tank's green";
    EXPECT_GT(Share(*shot, *Screen().fight, Reddish), 0.4f) << "a red Fight button";
    EXPECT_GT(Share(*shot, *Screen().fight, Whitish), 0.04f) << "its label";

    EXPECT_EQ(Stats().moneyText->text(), "1234");
    EXPECT_EQ(Stats().powerText->text(), "10") << "the start tank's power";
    EXPECT_GT(Share(*shot, Stats(), Slate), 0.5f) << "the dark panel";
    EXPECT_GT(Share(*shot, *Stats().moneyText, Whitish), 0.04f) << "the money's digits";
    EXPECT_GT(Share(*shot, *Stats().powerText, Whitish), 0.02f) << "the power's digits";
    // The coin is reached as a child object of the panel, so this check depends on the name
    // "Coin".
    const auto& coin = *Stats().transform().Find("Coin")->gameObject().GetComponent<Engine::Image>();
    EXPECT_TRUE(Golden(MeanOf(*shot, coin, 0.4f))) << "the coin beside the money";
}

TEST_P(GamePictures, TheFightHidesTheButtonsAndSlidesThePanelOffTheScreen) {
    // The places are noted before the tap, because the fight hides the buttons and moves the
    // panel. The later shot is then examined where they used to be.
    const Area fight = AreaOf(*Screen().fight), ot = AreaOf(*Screen().ot), panel = AreaOf(Stats());
    auto before = Shot("BeforeTheFight");
    const Engine::Color panelBefore = MeanOf(*before, Stats(), 0.9f);
    Tap(*Screen().fight);
    Run(1.2); // the slide takes 1 s
    auto shot = Shot("Fight");
    // Red must be gone entirely, while the price's place may hold up to 1% of whitish pixels, as
    // the battlefield now shows there.
    EXPECT_EQ(Share(*shot, fight, Reddish), 0.0f) << "no Fight button";
    EXPECT_LT(Share(*shot, ot, Whitish), 0.01f) << "no price where the cannon button was";
    // AreaOf is asked again here and gives the panel's new place. Heights count up from the bottom
    // edge, so a top edge at or below 0 means that no row of the panel is left in view.
    EXPECT_LE(AreaOf(Stats()).y1, 0) << "the panel is below the screen's bottom edge";
    // Averages the panel's old rectangle in the new shot and compares it with the colour taken
    // before the fight; panel.x0 and the rest still hold the old place.
    EXPECT_GT(
        TestSupport::Distance(TestSupport::Mean(*shot, panel.x0, panel.y0, panel.x1, panel.y1), panelBefore),
        0.1f)
        << "the ground shows where the panel was";
    EXPECT_EQ(Share(*shot, *Stats().moneyText, Whitish), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Phones, GamePictures, Phones, TestSupport::ResolutionName);

// Whole rounds on level 1, fought by the game until the end screen shows.
class EndPictures : public GamePictures {
protected:
    // Fight pressed, and the round played to its end screen (the loss with a column of one hit
    // point, which the first enemy shot ends).
    GameEndScreen& PlayToTheEnd(bool lose) {
        // Fight comes first and the hit points are cut after it, on the level then being fought.
        // The round then runs by itself for up to 90 s. The check on it is an EXPECT because
        // GoogleTest's ASSERT macros need a function that returns void.
        Tap(*Screen().fight);
        if (lose) world()->CurrentLevel.Value()->player->Hp.Value(1);
        const bool ended = runtime.RunUntil([&] { return screens().TryGet<GameEndScreen>() != nullptr; }, 90);
        EXPECT_TRUE(ended) << "the round ends";
        Run(1.0); // faded in
        return *screens().TryGet<GameEndScreen>();
    }
    template <class T> static T& Part(GameEndScreen& end, const char* field) {
        return *FieldOf<Ref<T>>(end, field);
    }
};

TEST_P(EndPictures, AWonRoundEndsOnTheGreenVictoryScreenWithItsReward) {
    // The lone start tank loses level 1; a bought mortar beside it wins.
    data()->Money.Value(1000);
    // 1000 covers the mortar's price, and the half second lets the purchase finish before the
    // money is read.
    Tap(*Screen().aoe->btn);
    Run(0.5);
    // Read after the purchase, so the price does not mix with the reward. If nothing was bought
    // the test stops here, since the lone tank would not win.
    const float before = data()->Money.Value();
    ASSERT_LT(before, 1000) << "the mortar is bought";
    GameEndScreen& end = PlayToTheEnd(false);
    auto shot = Shot("Victory");
    const std::string reward = Part<Engine::Text>(end, "_rewardText").text();
    EXPECT_EQ(reward, "+20") << "level 1's reward";
    EXPECT_EQ(Part<Engine::Text>(end, "_titleText").text(), "VICTORY!");
    // At least the reward, not exactly it, which leaves room for money gained during the fight.
    EXPECT_GE(data()->Money.Value(), before + 20);
    // The lowest twentieth of the picture at full width, 48 rows of 960, averaged to judge the
    // tint laid over the game.
    EXPECT_TRUE(DarkGreen(TestSupport::Mean(*shot, 0, 0, shot->width(), shot->height() / 20)))
        << "a dark green tint over the game";
    // The title is checked in two layers, its golden plate and the white letters on it. The
    // letters cover little of their rectangle, hence 0.04 against 0.3.
    EXPECT_GT(Share(*shot, Part<Engine::Image>(end, "_titleBackground"), Golden), 0.3f) << "the golden title";
    EXPECT_GT(Share(*shot, Part<Engine::Text>(end, "_titleText"), Whitish), 0.04f) << "its letters";
    EXPECT_GT(Share(*shot, Part<Engine::Text>(end, "_rewardText"), Whitish), 0.04f) << "the +20";
    EXPECT_GT(Share(*shot, Part<Engine::Image>(end, "_continueButtonImage"), Greenish), 0.3f);
    EXPECT_EQ(Part<Engine::Text>(end, "_continueButtonText").text(), "CONTINUE");
    EXPECT_GT(Share(*shot, Part<Engine::Text>(end, "_continueButtonText"), Whitish), 0.04f);
    EXPECT_TRUE(Part<Engine::Transform>(end, "_fx").gameObject().activeSelf()) << "the stars";
}

TEST_P(EndPictures, ALostRoundEndsOnTheRedDefeatScreenWithTheSameReward) {
    GameEndScreen& end = PlayToTheEnd(true);
    auto shot = Shot("Defeat");
    EXPECT_EQ(Part<Engine::Text>(end, "_rewardText").text(), "+20") << "a loss pays as a win";
    EXPECT_EQ(Part<Engine::Text>(end, "_titleText").text(), "DEFEAT");
    EXPECT_GT(Share(*shot, Part<Engine::Image>(end, "_titleBackground"), Steel), 0.3f) << "the steel title";
    // Zero, not merely little: a single golden pixel would mean that the victory plate shows
    // through or was left in place.
    EXPECT_EQ(Share(*shot, Part<Engine::Image>(end, "_titleBackground"), Golden), 0.0f);
    EXPECT_TRUE(DarkRed(TestSupport::Mean(*shot, 0, 0, shot->width(), shot->height() / 20)))
        << "a dark red tint over the game";
    EXPECT_GT(Share(*shot, Part<Engine::Text>(end, "_titleText"), Whitish), 0.04f) << "its letters";
    EXPECT_GT(Share(*shot, Part<Engine::Text>(end, "_rewardText"), Whitish), 0.04f) << "the +20";
    // The button's colour and its label both change with the outcome: orange with TRY AGAIN here,
    // green with CONTINUE after a win.
    EXPECT_GT(Share(*shot, Part<Engine::Image>(end, "_continueButtonImage"), Orange), 0.3f);
    EXPECT_EQ(Part<Engine::Text>(end, "_continueButtonText").text(), "TRY AGAIN");
    EXPECT_FALSE(Part<Engine::Transform>(end, "_fx").gameObject().activeSelf()) << "no stars";
}

INSTANTIATE_TEST_SUITE_P(Phone, EndPictures, PhoneOnly, TestSupport::ResolutionName);

// The tutorial from a saved step: the finger, white with a dark outline, drawn where it points.
class TutorialPictures : public GamePictures {
protected:
    // Deliberately empty: the tutorial step must be saved before the game boots and differs from
    // test to test, so each test boots through Start. Nothing may be asked of the screens before
    // that call.
    void BootGame() override {}
    // Saves the step, boots, and waits out the screen's fade-in, in that order.
    void Start(int step) {
        Engine::PlayerPrefs::SetInt("Titorial", step);
        Boot();
        Run(0.6);
    }
    Quarvin::Pavrel::Components::CTutorial& Record() const {
        return *Screen().GetComponentInChildren<Quarvin::Pavrel::Components::CTutorial>();
    }
    // The finger whole on the screen, with its own pixels: its white hand and its dark slate outline.
    static ::testing::AssertionResult FingerDrawn(const Engine::Texture2D& shot,
                                                  const Engine::Component& finger) {
        // Returns an AssertionResult so that a failed EXPECT_TRUE prints the measured shares and
        // the rectangle. The upper edges may equal the picture's size: on a shot 540 wide, x1 =
        // 540 is still inside and 541 is not.
        const float white = Share(shot, finger, Whitish), outline = Share(shot, finger, Ink);
        const Area a = AreaOf(finger);
        const bool inside = a.x0 >= 0 && a.y0 >= 0 && a.x1 <= shot.width() && a.y1 <= shot.height();
        if (inside && white > 0.1f && outline > 0.02f) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "white " << white << ", outline " << outline << " in (" << a.x0 << ", " << a.y0 << ") to ("
               << a.x1 << ", " << a.y1 << ")";
    }
    // Screen pixels from the finger's tip (its pivot) to the start grid's tank, the one the bought
    // tank merges with; the bought tank's cell is the buy's choice.
    float TipToTheStartTank(const Engine::Component& finger) const {
        // The tank stands in the world and the finger in the interface, so the cell is projected
        // through the main camera to pixels first. The finger's position is already in pixels, and
        // depth is ignored.
        const auto& cell = *world()->CurrentLevel.Value()->grid->cells.at(StartCell);
        const Engine::Vector3 tank = Engine::Camera::main()->WorldToScreenPoint(cell.tr->position());
        const Engine::Vector3 tip = finger.transform().position();
        return std::hypot(tip.x - tank.x, tip.y - tank.y);
    }
    // Holds for a grid that has just been created, before any tank is moved.
    static constexpr int StartCell = 4; // where a fresh grid's one tank stands
    // Whether the finger's rectangle reaches into the button's.
    static bool Over(const Engine::Component& finger, const Engine::Component& button) {
        // Two rectangles overlap when they do so on both axes. The comparisons are strict, so
        // sharing an edge does not count: a finger from 100 to 200 and a button from 200 to 300
        // are apart.
        const Area f = AreaOf(finger), b = AreaOf(button);
        return f.x0 < b.x1 && b.x0 < f.x1 && f.y0 < b.y1 && b.y0 < f.y1;
    }
};

TEST_P(TutorialPictures, StepZeroPointsTheFingerAtFightTheOnlyButton) {
    Start(0);
    auto shot = Shot("TutorialFight");
    // The same finger serves Fight in this step and the buy buttons in the next two, despite its
    // name.
    const auto& finger = *Record()._buyFinger;
    EXPECT_TRUE(FingerDrawn(*shot, finger));
    EXPECT_TRUE(Over(finger, *Screen().fight));
    // Below the 0.4 asked in the merge phase, because the finger covers part of the button.
    EXPECT_GT(Share(*shot, *Screen().fight, Reddish), 0.3f) << "Fight, under the finger";
    // A hidden button keeps its rectangle, so its price's place can still be searched; next to no
    // white there means that the button is not drawn.
    EXPECT_LT(Share(*shot, *Screen().ot->price, Whitish), 0.01f) << "no cannon button";
    EXPECT_LT(Share(*shot, *Screen().aoe->price, Whitish), 0.01f) << "no mortar button";
}

TEST_P(TutorialPictures, StepOnePointsTheFingerAtTheMortarButtonTheOnlyButton) {
    Start(1);
    auto shot = Shot("TutorialBuy");
    const auto& finger = *Record()._buyFinger;
    EXPECT_TRUE(FingerDrawn(*shot, finger));
    // Tells this step from step 2, where the same finger must lie over the cannon button instead.
    EXPECT_TRUE(Over(finger, *Screen().aoe));
    EXPECT_TRUE(Greenish(MeanOf(*shot, *Screen().aoe->iconImage, 0.6f))) << "the mortar button";
    EXPECT_EQ(Share(*shot, *Screen().fight, Reddish), 0.0f) << "no Fight button yet";
    EXPECT_LT(Share(*shot, *Screen().ot->price, Whitish), 0.01f) << "no cannon button";
}

TEST_P(TutorialPictures, StepTwoPointsAtTheCannonButtonThenGlidesAMergeFingerTowardsTheStartTank) {
    Start(2);
    auto offer = Shot("TutorialCannon");
    EXPECT_TRUE(FingerDrawn(*offer, *Record()._buyFinger));
    EXPECT_TRUE(Over(*Record()._buyFinger, *Screen().ot));
    EXPECT_TRUE(Bluish(MeanOf(*offer, *Screen().ot->iconImage, 0.6f))) << "the cannon button";
    EXPECT_EQ(Share(*offer, *Screen().fight, Reddish), 0.0f) << "no Fight button yet";

    // Given after the first shot and followed by one frame, so the button has met the new sum
    // before it is tapped.
    data()->Money.Value(1000);
    runtime.Step();
    Tap(*Screen().ot->btn);
    Run(0.1);
    // A second finger takes over after the purchase. The reference follows the live object, so
    // start and before are taken now, while it is still near its first place.
    const auto& finger = *Record()._mergeFinger;
    auto first = Shot("TutorialMergeStart");
    const Area start = AreaOf(finger);
    const float before = TipToTheStartTank(finger);
    EXPECT_TRUE(FingerDrawn(*first, finger));
    EXPECT_FALSE(Record()._buyFinger->gameObject().activeSelf()) << "the button finger is gone";
    Run(0.5);
    auto later = Shot("TutorialMergeMidway");
    EXPECT_TRUE(FingerDrawn(*later, finger));
    // The finger must have come more than 20 pixels closer in half a second: from 300 away it has
    // to be under 280. The limit is in pixels and the same at both resolutions.
    EXPECT_LT(TipToTheStartTank(finger), before - 20) << "it glides towards the tank to merge with";
    // Searches the same old rectangle in both shots. The outline's share has to fall but need not
    // reach zero, since the ground or part of the finger may still be dark there.
    EXPECT_LT(Share(*later, start, Ink), Share(*first, start, Ink)) << "and has left its first place";
}

INSTANTIATE_TEST_SUITE_P(Phones, TutorialPictures, Phones, TestSupport::ResolutionName);

} // namespace
