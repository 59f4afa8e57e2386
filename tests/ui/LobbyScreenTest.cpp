// The lobby on the running game: the level strip by the saved level, and the play button that
// starts one round on a tap or at the first touch, as the core configuration says.
#include "ScreensFixture.h"

#include "app/AppManagers/MConfig.h"
#include "app/Configs/CoreConfig.h"
#include "engine/ui/PointerDownStream.h"
#include "engine/ui/Text.h"
#include "ui/LevelToggle.h"
#include "ui/LobbyScreen.h"
#include "ui/SpecialButton.h"

namespace {

using Engine::Ref;
using Quarvin::Ostrand::Configs::GameStart;
using Quarvin::Ostrand::Gui::LevelToggle;
using Quarvin::Ostrand::Gui::LobbyScreen;
using Quarvin::Ostrand::Gui::SpecialButton;

class Lobby : public TestSupport::ScreensTest {
protected:
    void SetUp() override { Boot(); }
    LobbyScreen& ShowLobby(GameStart start = GameStart::StartOnTap) {
        auto* config = Managers::Resolve<Quarvin::Ostrand::AppManagers::MConfig>();
        FieldOf<GameStart>(*config->Core(), "_gameStart") = start;
        LobbyScreen* lobby = screens().Show<LobbyScreen>(Quarvin::Gui::DisplayMode::Screen);
        Run(1); // the game screen fades out, the lobby in
        return *lobby;
    }
    SpecialButton& Play(LobbyScreen& lobby) { return *FieldOf<Ref<SpecialButton>>(lobby, "playBtn"); }
    // Each marker as "number:state".
    std::vector<std::string> Strip(LobbyScreen& lobby) {
        std::vector<std::string> out;
        for (const Ref<LevelToggle>& marker : FieldOf<std::vector<Ref<LevelToggle>>>(lobby, "levelToggles")) {
            const auto& states = marker->states;
            int shown = -1;
            for (std::size_t i = 0; i < states.size(); ++i)
                if (states[i]->activeSelf()) shown = shown < 0 ? static_cast<int>(i) : 9; // 9: more than one
            out.push_back(marker->levelNum.front()->text() + ":" + std::to_string(shown));
        }
        return out;
    }
};

struct StripCase {
    int level;
    std::vector<std::string> strip;
};

class LevelStrip : public Lobby, public ::testing::WithParamInterface<StripCase> {};

TEST_P(LevelStrip, ShowsTheGroupOfTheCurrentLevel) {
    LobbyScreen& lobby = ShowLobby();
    data()->Level.Value(GetParam().level);
    EXPECT_EQ(Strip(lobby), GetParam().strip);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStrip,
                         ::testing::Values(StripCase{7, {"6:0", "7:0", "8:1", "9:2", "10:2"}},
                                           StripCase{5, {"6:1", "7:2", "8:2", "9:2", "10:2"}},
                                           StripCase{4, {"1:0", "2:0", "3:0", "4:0", "5:1"}},
                                           StripCase{0, {"1:1", "2:2", "3:2", "4:2", "5:2"}},
                                           // a saved index below 0 is bad data: the first group shows
                                           StripCase{-1, {"1:1", "2:2", "3:2", "4:2", "5:2"}}));

TEST_F(Lobby, OnTapOnlyACompletedClickStartsTheRoundAndOnlyOnce) {
    LobbyScreen& lobby = ShowLobby(GameStart::StartOnTap);
    SpecialButton& play = Play(lobby);
    const int before = roundsStarted;
    Touch(Engine::InputEvent::Kind::PointerDown, CentreOf(play));
    Run(0.5);
    EXPECT_EQ(roundsStarted, before) << "a finger down is not a tap";
    Touch(Engine::InputEvent::Kind::PointerUp, CentreOf(play));
    EXPECT_EQ(roundsStarted, before + 1);
    play.onClick.Execute(); // a second click of the same showing
    Run(1);
    EXPECT_EQ(roundsStarted, before + 1);
}

TEST_F(Lobby, OnHoldTheFirstTouchStartsTheRoundBeforeTheFingerLifts) {
    LobbyScreen& lobby = ShowLobby(GameStart::StartOnHold);
    SpecialButton& play = Play(lobby);
    const int before = roundsStarted;
    Touch(Engine::InputEvent::Kind::PointerDown, CentreOf(play));
    EXPECT_EQ(roundsStarted, before + 1);
    Engine::PointerEventData again;
    play.GetComponent<Engine::ObservablePointerDownTrigger>()->OnPointerDown(again); // a second touch
    Touch(Engine::InputEvent::Kind::PointerUp, CentreOf(play));
    Run(1);
    EXPECT_EQ(roundsStarted, before + 1);
}

} // namespace
