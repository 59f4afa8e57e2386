// The persistent top panel on the running game: what it shows for each screen that opens, its
// level and money texts, its one stack listener, and its restart button.
#include "ScreensFixture.h"

#include "app/AppManagers/MConfig.h"
#include "app/Configs/CoreConfig.h"
#include "engine/ui/Text.h"
#include "ui/GameEndScreen.h"
#include "ui/GameScreen.h"
#include "ui/LobbyScreen.h"
#include "ui/RateUsScreen.h"
#include "ui/SpecialButton.h"
#include "ui/TopPanel.h"

namespace {

using Engine::Ref;
using Quarvin::Ostrand::TopPanel;

// A screen of the game screen's class family that is not the game screen itself.
class DerivedGameScreen : public Quarvin::Ostrand::Gui::GameScreen {
    ENGINE_TYPE(DerivedGameScreen, Quarvin::Ostrand::Gui::GameScreen)
public:
    DerivedGameScreen() = default;
};
ENGINE_REGISTER(DerivedGameScreen);

class TopPanelTest : public TestSupport::ScreensTest {
protected:
    // Done here and not in a constructor because a fatal gtest assertion needs a void function;
    // when it fails in SetUp the test body is not run.
    void SetUp() override {
        Boot();
        panel = screens().TryGet<TopPanel>();
        ASSERT_NE(panel, nullptr);
    }
    // Reaches a part of the panel by its field name, so a renamed field shows up when the test
    // runs and not when it compiles.
    template <class T> T& Part(const char* field) { return *FieldOf<Ref<T>>(*panel, field); }
    // The order settings, level, bar, restart is shared with ShowParts, Before and the expected
    // lists of the cases; a change here must be made in all of them.
    std::vector<bool> Shown() {
        return {Part<Engine::RectTransform>("_settings").gameObject().activeSelf(),
                Part<Engine::Text>("_levelNumText").gameObject().activeSelf(),
                Part<Engine::RectTransform>("_levelProgressBar").gameObject().activeSelf(),
                Part<Quarvin::Ostrand::Gui::SpecialButton>("_restartButton").gameObject().activeSelf()};
    }
    void ShowParts(const std::vector<bool>& shown) {
        Part<Engine::RectTransform>("_settings").gameObject().SetActive(shown[0]);
        Part<Engine::Text>("_levelNumText").gameObject().SetActive(shown[1]);
        Part<Engine::RectTransform>("_levelProgressBar").gameObject().SetActive(shown[2]);
        Part<Quarvin::Ostrand::Gui::SpecialButton>("_restartButton").gameObject().SetActive(shown[3]);
    }
    // Changes the configuration and nothing on the panel: the flag has its effect at the next
    // stack change, so it must be set first.
    void RestartOnGameScreen(bool shown) {
        auto* config = Managers::Resolve<Quarvin::Ostrand::AppManagers::MConfig>();
        FieldOf<bool>(*config->Core(), "_showRestartOnGameScreen") = shown;
    }
    // A controller of that class on an inactive object of its own, as a stack would hand it over.
    Quarvin::Gui::GuiControllerBase* Controller(const Engine::TypeInfo& type) {
        Engine::GameObject* object = Engine::GameObject::Create(type.shortName);
        // Inactive before the component is added, so that the screen's own hooks do not run on
        // this bare object.
        object->SetActive(false);
        return dynamic_cast<Quarvin::Gui::GuiControllerBase*>(object->AddComponent(type));
    }

    TopPanel* panel = nullptr;
};

// Chosen to differ from the outcome for the lobby, game and end screens, which show the level and
// hide the bar; a reaction that did not happen cannot pass for one that did.
const std::vector<bool> Before{true, false, true, false}; // settings, level, bar, restart

struct StackCase {
    const char* name;
    const Engine::TypeInfo& opened;
    bool wasOpened;
    bool restartOnGameScreen;
    std::vector<bool> shown;
};

class StackReaction : public TopPanelTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(StackReaction, FollowsOnlyTheExactScreenThatOpened) {
    const StackCase& c = GetParam();
    RestartOnGameScreen(c.restartOnGameScreen);
    ShowParts(Before);
    // The panel is told directly, without a real stack change, so that this one call decides the
    // outcome. A closing screen and a subclass must leave Before as it was.
    panel->OnStackChanged(Controller(c.opened), c.wasOpened);
    EXPECT_EQ(Shown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StackReaction,
    ::testing::Values(
        StackCase{"Lobby",
                  Quarvin::Ostrand::Gui::LobbyScreen::StaticType(),
                  true,
                  true,
                  {true, true, false, false}},
        StackCase{"GameScreen",
                  Quarvin::Ostrand::Gui::GameScreen::StaticType(),
                  true,
                  false,
                  {false, true, false, false}},
        StackCase{"GameScreenWithRestart",
                  Quarvin::Ostrand::Gui::GameScreen::StaticType(),
                  true,
                  true,
                  {false, true, false, true}},
        StackCase{"EndScreenWithRestartSet",
                  Quarvin::Ostrand::Gui::GameEndScreen::StaticType(),
                  true,
                  true,
                  {false, true, false, false}},
        StackCase{"SubclassOfTheGameScreen", DerivedGameScreen::StaticType(), true, true, Before},
        StackCase{"Dialog", Quarvin::Ostrand::Gui::RateUsScreen::StaticType(), true, true, Before},
        StackCase{"GameScreenClosing", Quarvin::Ostrand::Gui::GameScreen::StaticType(), false, true, Before}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TopPanelTest, TheRoundFlowsGameScreenHidesTheSettingsAreaAndTheBar) {
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(TopPanelTest, LevelAsThePlayerCountsAndMoneyToTheEvenNeighbour) {
    // The stored level counts from 0 and the text from 1, so 41 reads LEVEL 42.
    for (auto [level, shown] : {std::pair{0, "LEVEL 1"}, std::pair{41, "LEVEL 42"}}) {
        data()->Level.Value(level);
        EXPECT_EQ(Part<Engine::Text>("_levelNumText").text(), shown);
        EXPECT_EQ(Part<Engine::Text>("_levelProgressText").text(), shown);
    }
    // A half goes to the even neighbour: 100.5 gives 100 and 12.5 gives 12, where rounding halves
    // up would give 101 and 13. These halves are exact in a float, so the ties are real.
    for (auto [money, shown] : {std::pair{99.5f, "100"}, std::pair{100.5f, "100"}, std::pair{12.5f, "12"},
                                std::pair{13.5f, "14"}, std::pair{0.4f, "0"}}) {
        data()->Money.Value(money);
        EXPECT_EQ(Part<Engine::Text>("_moneyText").text(), shown) << money;
    }
}

TEST_F(TopPanelTest, ListensToTheStackOnceHoweverOftenItIsShownAndNotAfterDispose) {
    // Other objects may listen too, so the count is compared with its starting value and not with
    // 1.
    const int listeners = screens().OnGuiStackChanged().HandlerCount();
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    runtime.Step();
    EXPECT_EQ(screens().OnGuiStackChanged().HandlerCount(), listeners);
    panel->Dispose();
    EXPECT_EQ(screens().OnGuiStackChanged().HandlerCount(), listeners - 1);
    ShowParts(Before);
    // An end screen would turn Before into the level alone, as the EndScreenWithRestartSet case
    // shows, so an unchanged panel proves that the listener is gone.
    screens().Show<Quarvin::Ostrand::Gui::GameEndScreen>(Quarvin::Gui::DisplayMode::Screen);
    EXPECT_EQ(Shown(), Before) << "a disposed panel hears no more of the stack";
}

TEST_F(TopPanelTest, RestartReplaysTheSameLevel) {
    RestartOnGameScreen(true);
    // The game screen opened during Boot, before the flag was set, so the button has to be shown
    // by hand.
    ShowParts({false, true, false, true});
    data()->Level.Value(3);
    Run(0.5); // the game screen has faded in: the interface takes taps again
    Tap(Part<Quarvin::Ostrand::Gui::SpecialButton>("_restartButton"));
    ASSERT_TRUE(RunUntilRound(2));
    EXPECT_EQ(data()->Level.Value(), 3);
    EXPECT_EQ(Playing(), "Level_4");
}

} // namespace
