// The developers' panel on the running game: the level buttons start a fresh round one level back
// or forward (never below the first level, never a level-up for a won round), +500 adds money and
// never leaves it below 0, the quality button steps through the four levels and names the one in
// force, reset leaves an empty store on disk and quits, and the panel as a 540 x 960 and a
// 1080 x 1920 screen show it.
#include "ScreenshotFixture.h"

#include "app/GameGraphics/CQM.h"
#include "engine/assets/Enums.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Modules.h"
#include "ui/CheatsScreen.h"
#include "ui/DevPanel.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using Engine::Ref;
using Quarvin::GameGraphics::Quality;
using Quarvin::Ostrand::Gui::DevPanel;

// Helpers for driving the panel in the booted game. Buttons and texts are reached by field name,
// so renaming a field of the panel means renaming it in these tests too.
class Panel : public TestSupport::ScreensTest {
protected:
    // The panel shown over the game, its buttons bound and faded in.
    DevPanel& Open() {
        DevPanel* panel = screens().Show<DevPanel>();
        // ASSERT_NE cannot be used here, as it returns void from a function that returns a
        // reference.
        EXPECT_NE(panel, nullptr);
        // Without this wait a tap could come before the buttons are bound.
        Run(0.5);
        return *panel;
    }
    // Shows the panel anew before each tap, which suits buttons whose action closes it. Tests that
    // need one panel to stay open call Open once and tap its buttons themselves.
    void Press(const char* button) { Tap(*FieldOf<Ref<Engine::Button>>(Open(), button)); }
    static Quarvin::GameGraphics::IQualityManager& Qualities() {
        // Dereferenced unchecked, so the game must have been booted first.
        return *Selvane::Common::Modules::Modules::All.Resolve<Quarvin::GameGraphics::CQM>()
                    ->QualityManager.Value();
    }
    static std::string Shown(DevPanel& panel) {
        return FieldOf<Ref<Engine::Text>>(panel, "qualityText")->text();
    }
    // The store as its file on disk holds it.
    nlohmann::json OnDisk() const {
        // Reads the file afresh on each call, so it sees only what has been flushed, where the
        // PlayerPrefs getters may also see unsaved changes. A missing or broken file makes the
        // parse throw and fails the test.
        std::ifstream file(folder / "data" / Engine::PlayerPrefs::FileName);
        return nlohmann::json::parse(file);
    }
};

// One run of presses; presses and levels must have the same length, since they are read by the
// same index.
struct LevelCase {
    const char* name;
    int startLevel;
    bool wonFirst; // the round in play is won and its end screen shows when the panel opens
    std::vector<const char*> presses;
    std::vector<int> levels; // after each press
};

class LevelButtons : public Panel, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelButtons, EachPressStartsAFreshRoundAtTheLevelAsked) {
    const LevelCase& c = GetParam();
    // Set before the boot, so the game itself loads this level as its saved one.
    Engine::PlayerPrefs::SetInt("Level", c.startLevel);
    Boot();
    Run(0.5);
    // Opened only to show, after each press, that the new round closes the panel but not this
    // screen.
    screens().Show<Quarvin::Ostrand::Gui::CheatsScreen>();
    if (c.wonFirst) {
        game()->GameplayEnded.Execute(true);
        // Gives the won round time to finish and be noted in the journal before the panel is
        // opened over it.
        Run(2);
        ASSERT_EQ(journal.back(), "finished won");
    }
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
        // Taken before the press, so a round that starts during the press itself still counts as
        // the next one.
        const int rounds = roundsStarted;
        Press(c.presses[i]);
        ASSERT_TRUE(RunUntilRound(rounds + 1)) << "press " << i;
        EXPECT_EQ(data()->Level.Value(), c.levels[i]) << "press " << i;
        // The fallback of -1 is no level, so a missing key cannot pass.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("Level", -1), c.levels[i]) << "saved at once";
        // Saved levels count from 0 and the templates from 1: saved level 4 plays "Level_5".
        EXPECT_EQ(Playing(), "Level_" + std::to_string(c.levels[i] + 1));
        EXPECT_EQ(screens().TryGet<DevPanel>(), nullptr) << "the new round closes the panel";
        EXPECT_NE(screens().TryGet<Quarvin::Ostrand::Gui::CheatsScreen>(), nullptr) << "and keeps the cheats";
    }
}

// The wins tell a level-up apart from the button: from level 2, one press forward must give 3,
// where a level-up for the win on top would give 4. The last case presses back twice at level 0,
// and a new round must start each time.
INSTANTIATE_TEST_SUITE_P(
    Presses, LevelButtons,
    ::testing::Values(
        LevelCase{"BackThenForwardMidRound", 5, false, {"previousLevelButton", "nextLevelButton"}, {4, 5}},
        LevelCase{"BackThenForwardAfterAWin", 5, true, {"previousLevelButton", "nextLevelButton"}, {4, 5}},
        LevelCase{"ForwardAfterAWinIsOneLevelOnly", 2, true, {"nextLevelButton"}, {3}},
        LevelCase{"BackAtTheFirstLevelStaysThere",
                  0,
                  false,
                  {"previousLevelButton", "previousLevelButton"},
                  {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MoneyCase {
    const char* name;
    float start;
    int presses;
    float end;
};

class MoneyButton : public Panel, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(MoneyButton, AddsFiveHundredAPressAndNeverLeavesLessThanNothing) {
    Boot();
    data()->Money.Value(GetParam().start);
    // One panel serves all the presses, which also shows that its button keeps working after the
    // first.
    DevPanel& panel = Open();
    for (int i = 0; i < GetParam().presses; ++i)
        Tap(*FieldOf<Ref<Engine::Button>>(panel, "addMoneyButton"));
    EXPECT_FLOAT_EQ(data()->Money.Value(), GetParam().end);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("Money", -1), GetParam().end);
    EXPECT_NE(screens().TryGet<DevPanel>(), nullptr) << "money keeps the panel open";
}

// The debt case shows the floor: -800 + 500 is -300, which must end as 0. Twice checks that
// presses add up: 1234.5 + 2 x 500 = 2234.5.
INSTANTIATE_TEST_SUITE_P(Presses, MoneyButton,
                         ::testing::Values(MoneyCase{"Once", 0, 1, 500},
                                           MoneyCase{"Twice", 1234.5f, 2, 2234.5f},
                                           MoneyCase{"OverADebt", -800, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct QualityCase {
    const char* name;
    Quality from, to;
    const char* shown;
};

class QualityButton : public Panel, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(QualityButton, StepsToTheNextLevelAndNamesIt) {
    Boot();
    // Set before the panel opens, so the first check tests the label made on showing and not one
    // updated by a press.
    Qualities().SetQuality(GetParam().from);
    DevPanel& panel = Open();
    EXPECT_EQ(Shown(panel), std::string(Engine::Enums::Name(GetParam().from)))
        << "the level in force, at once";
    Tap(*FieldOf<Ref<Engine::Button>>(panel, "qualityButton"));
    EXPECT_EQ(Qualities().Quality(), GetParam().to);
    EXPECT_EQ(Shown(panel), GetParam().shown);
    // Read from the file, so a quality changed only in memory fails; the fallback of -1 matches no
    // expected value.
    EXPECT_EQ(OnDisk().value("qualitySettings", -1), static_cast<int>(GetParam().to)) << "stored and flushed";
}

// Together the four cases walk the whole cycle, from Ultra round to Low and up again.
INSTANTIATE_TEST_SUITE_P(
    Levels, QualityButton,
    ::testing::Values(QualityCase{"UltraWrapsToLow", Quality::Ultra, Quality::Low, "Low"},
                      QualityCase{"LowToMedium", Quality::Low, Quality::Medium, "Medium"},
                      QualityCase{"MediumToHigh", Quality::Medium, Quality::High, "High"},
                      QualityCase{"HighToUltra", Quality::High, Quality::Ultra, "Ultra"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Panel, ResetLeavesAnEmptyStoreOnDiskAndQuits) {
    Boot();
    // A key the game does not know: it goes only if reset clears the whole store rather than a
    // list of known keys.
    Engine::PlayerPrefs::SetString("SomeoneElse'sKey", "kept by nobody");
    data()->Money.Value(77);
    // Puts everything on disk first, so the file is known to be full and its later emptiness is
    // the reset's doing.
    Engine::PlayerPrefs::Save();
    const nlohmann::json before = OnDisk();
    for (const char* key : {"gridData", "qualitySettings", "Level", "Money", "Titorial", "SomeoneElse'sKey"})
        ASSERT_TRUE(before.contains(key)) << key;
    // Rules out a quit already under way, so the one seen after the press comes from the button.
    ASSERT_FALSE(runtime.IsQuitting());
    Press("resetButton");
    EXPECT_EQ(OnDisk(), nlohmann::json::object()) << "on disk within the press";
    EXPECT_TRUE(runtime.IsQuitting());
}

TEST_F(Panel, AShowingBindsOnceEvenAfterAShowingThatEndedWhileItBound) {
    Boot();
    // No frame runs between showing and closing. If the first showing still bound its buttons
    // later, the press below would add 1000 instead of 500.
    screens().Close(screens().Show<DevPanel>(), false); // before its bindings are made
    const float money = data()->Money.Value();
    Press("addMoneyButton");
    EXPECT_FLOAT_EQ(data()->Money.Value(), money + 500);
    // Press left this panel open, so the close button is tapped on that same showing.
    Tap(*FieldOf<Ref<Engine::Button>>(*screens().TryGet<DevPanel>(), "closeButton"));
    Run(0.5);
    EXPECT_EQ(screens().TryGet<DevPanel>(), nullptr) << "closed";
}

TEST_F(Panel, ItsCanvasCarriesTheFirstThreeExtraTextureChannels) {
    Boot();
    DevPanel& panel = Open();
    const auto* canvas = panel.GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The channels are bit flags: 1 + 2 + 4 = 7 sets the lowest three and no other.
    EXPECT_EQ(canvas->additionalShaderChannels(), 7);
}

// Compares the channels with each other, so white or grey fails however bright: (0.9, 0.4, 0.3)
// passes, (0.9, 0.9, 0.9) does not.
bool Reddish(const Engine::Color& c) {
    return c.r > c.g + 0.3f && c.r > c.b + 0.3f;
}
bool Yellowish(const Engine::Color& c) {
    return c.r > 0.8f && c.g > 0.7f && c.b < 0.5f;
}

class PanelPicture : public TestSupport::ScreenshotTest {};

TEST_P(PanelPicture, ShowsItsButtonsInTheirColoursWithTheirLabels) {
    Quarvin::GameGraphics::CQM& cqm =
        *Selvane::Common::Modules::Modules::All.Resolve<Quarvin::GameGraphics::CQM>();
    // Fixes the quality name that the picture must show, whatever the store held.
    cqm.QualityManager.Value()->SetQuality(Quality::High);
    DevPanel* panel = screens().Show<DevPanel>();
    ASSERT_NE(panel, nullptr);
    // Lets the panel finish fading in, as a half-transparent one would mix the game's colours into
    // every mean below.
    Run(0.6);
    auto shot = Shot("DevPanel");
    auto button = [&](const char* field) -> Engine::Button& {
        return *FieldOf<Ref<Engine::Button>>(*panel, field);
    };
    // Relies on each of these buttons having a child named "Label" with a text on it; a renamed
    // child gives a null pointer here.
    auto label = [&](const char* field) -> Engine::Text& {
        return *button(field).transform().Find("Label")->gameObject().GetComponent<Engine::Text>();
    };
    const Engine::Transform& card = *panel->transform().Find("Card");
    const auto corners = dynamic_cast<const Engine::RectTransform&>(card).GetWorldCorners();
    // 3 % in from the left edge at half height, a strip of bare card beside the buttons. For a
    // card from x = 100 to 440 that is 110.
    const int left = static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * 0.03f);
    const int middle = static_cast<int>((corners[0].y + corners[2].y) / 2);
    EXPECT_TRUE(TestSupport::Whitish(TestSupport::Mean(*shot, left, middle - 5, left + 5, middle + 5)))
        << "a light card";
    for (const char* field : {"previousLevelButton", "nextLevelButton"})
        EXPECT_TRUE(TestSupport::Bluish(MeanOf(*shot, button(field), 0.9f))) << field;
    EXPECT_TRUE(TestSupport::Greenish(MeanOf(*shot, button("addMoneyButton"), 0.9f)));
    EXPECT_TRUE(Reddish(MeanOf(*shot, button("resetButton"), 0.9f)));
    EXPECT_TRUE(Reddish(MeanOf(*shot, button("closeButton"), 0.9f)));
    const Engine::Color quality = MeanOf(*shot, button("qualityButton"), 0.9f);
    // Purple here means that red and blue both exceed green by more than 0.2.
    EXPECT_TRUE(quality.r > quality.g + 0.2f && quality.b > quality.g + 0.2f) << "a purple quality button";
    // Thin letters cover little of their box, so a share just above 1.5 % is enough to prove that
    // they are drawn. The quality button's text is yellow and checked apart.
    for (const char* field : {"previousLevelButton", "nextLevelButton", "addMoneyButton", "resetButton"})
        EXPECT_GT(Share(*shot, label(field), TestSupport::Whitish), 0.015f) << "the letters of " << field;
    Engine::Text& shown = *FieldOf<Ref<Engine::Text>>(*panel, "qualityText");
    EXPECT_EQ(shown.text(), "High");
    EXPECT_GT(Share(*shot, shown, Yellowish), 0.01f) << "the quality's name";
    // A 10 x 10 pixel patch near the screen's corner, away from the card.
    EXPECT_LT(TestSupport::Brightness(TestSupport::Mean(*shot, 2, 2, 12, 12)), 0.5f)
        << "the backdrop darkens the game around the panel";
}

// Both screens have the same 9:16 shape at twice the scale, so the second run catches sizes that
// fail to grow with the resolution.
INSTANTIATE_TEST_SUITE_P(Phones, PanelPicture,
                         ::testing::Values(TestSupport::Resolution{540, 960},
                                           TestSupport::Resolution{1080, 1920}),
                         TestSupport::ResolutionName);

} // namespace
