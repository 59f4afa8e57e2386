// The persistent panel, the settings fold-out and the rate-us dialog as the player sees them on a
// 540 x 960 and a 1080 x 1920 screen: each part where the layout puts it, in its colours, its
// labels drawn.
#include "ScreenshotFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/RateUsScreen.h"
#include "ui/SettingsMenu.h"
#include "ui/TopPanel.h"

namespace {

using Engine::Ref;
using TestSupport::Bluish;
using TestSupport::Golden;
using TestSupport::Greenish;
using TestSupport::Mean;
using TestSupport::Whitish;

// Each test runs on a booted game at the resolution of its parameter. Parts are reached by field
// name, from the panel or from the menu on its settings area, and T must be the exact type the
// field refers to, as FieldOf throws on a mismatch. The panel must be on show, since Panel()
// dereferences what the screen stack returns.
class Panels : public TestSupport::ScreenshotTest {
protected:
    Quarvin::Ostrand::TopPanel& Panel() { return *screens().TryGet<Quarvin::Ostrand::TopPanel>(); }
    template <class T> T& PanelPart(const char* field) { return *FieldOf<Ref<T>>(Panel(), field); }
    Quarvin::Ostrand::Gui::SettingsMenu& Menu() {
        return *PanelPart<Engine::RectTransform>("_settings")
                    .GetComponent<Quarvin::Ostrand::Gui::SettingsMenu>();
    }
    template <class T> T& MenuPart(const char* field) { return *FieldOf<Ref<T>>(Menu(), field); }
    // The settings area as the lobby shows it, its fold-out open.
    void OpenSettings() {
        // The game screen keeps this area hidden, so it is switched on by hand; the step then
        // gives the menu a frame to get ready before the tap.
        PanelPart<Engine::RectTransform>("_settings").gameObject().SetActive(true);
        runtime.Step();
        Tap(MenuPart<Engine::Button>("settingsButton"));
        Run(0.2);
    }
};

// The level is stored counting from 0, so a saved 6 reads LEVEL 7.
TEST_P(Panels, TheTopPanelShowsTheLevelAndTheMoneyOnBluePills) {
    data()->Money.Value(1234);
    data()->Level.Value(6);
    // Shot steps one frame to take the picture, so the data has to be set before it.
    auto shot = Shot("TopPanel");
    Engine::Text& level = PanelPart<Engine::Text>("_levelNumText");
    Engine::Text& money = PanelPart<Engine::Text>("_moneyText");
    EXPECT_EQ(level.text(), "LEVEL 7");
    EXPECT_EQ(money.text(), "1234");
    EXPECT_TRUE(Bluish(MeanOf(*shot, *level.transform().parent()->GetComponent<Engine::Image>(), 0.9f)));
    // Letters fill little of their rectangle, so a small share of white pixels is enough to show
    // that they were drawn.
    EXPECT_GT(Share(*shot, level, Whitish), 0.04f) << "the level's letters";
    EXPECT_GT(Share(*shot, money, Whitish), 0.04f) << "the money's digits";
    const auto& coin = *money.transform().parent()->Find("Coin")->gameObject().GetComponent<Engine::Image>();
    // Only the middle 40% of each side is averaged, which keeps the area around the coin out of
    // the mean.
    EXPECT_TRUE(Golden(MeanOf(*shot, coin, 0.4f))) << "the coin beside the money";
    EXPECT_FALSE(PanelPart<Engine::RectTransform>("_settings").gameObject().activeSelf())
        << "the game screen has its own settings button";
}

// One preference is on and the other off, so the same picture shows a checked box and an empty
// one.
TEST_P(Panels, TheSettingsFoldOutShowsItsTogglesAndTheRateButton) {
    data()->SoundEnabled.Value(true);
    data()->VibrationEnabled.Value(false);
    OpenSettings();
    auto shot = Shot("SettingsFoldOut");
    const Engine::GameObject& fold = *FieldOf<Ref<Engine::GameObject>>(Menu(), "settingsMenu");
    ASSERT_TRUE(fold.activeInHierarchy());
    EXPECT_TRUE(Bluish(MeanOf(*shot, fold.transform(), 0.1f))) << "the panel";
    Engine::Toggle& sound = MenuPart<Engine::Toggle>("soundToggle");
    Engine::Toggle& vibration = MenuPart<Engine::Toggle>("vibroToggle");
    EXPECT_GT(Share(*shot, sound, Greenish), 0.05f) << "a check in the sound box";
    // Exactly zero: a single green pixel in the box would fail this.
    EXPECT_EQ(Share(*shot, vibration, Greenish), 0.0f) << "an empty vibration box";
    EXPECT_TRUE(Whitish(MeanOf(*shot, vibration, 0.5f)));
    EXPECT_TRUE(Greenish(MeanOf(*shot, MenuPart<Engine::Button>("rateUsButton"), 0.6f)));
    const Engine::Color gear = MeanOf(*shot, MenuPart<Engine::Button>("settingsButton"), 0.9f);
    EXPECT_TRUE(Bluish(gear)) << "the gear button";
}

TEST_P(Panels, TheRateUsDialogIsAWhiteCardWithStarsAndAGreenButton) {
    OpenSettings();
    Tap(MenuPart<Engine::Button>("rateUsButton"));
    Run(0.6);
    auto* dialog = screens().TryGet<Quarvin::Ostrand::Gui::RateUsScreen>();
    ASSERT_NE(dialog, nullptr);
    auto shot = Shot("RateUsDialog");
    const Engine::Transform& card = *dialog->transform().Find("Card");
    // Corner 0 is the bottom left and corner 2 the top right. The reference cast throws if the
    // card has no RectTransform.
    const auto corners = dynamic_cast<const Engine::RectTransform&>(card).GetWorldCorners();
    // A strip 4% in from the card's left edge, at mid height, to sample the bare card. For a card
    // from x = 100 to 500 it starts at 116 and is 5 pixels wide and 10 high.
    const int left = static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * 0.04f);
    const int middle = static_cast<int>((corners[0].y + corners[2].y) / 2);
    EXPECT_TRUE(Whitish(Mean(*shot, left, middle - 5, left + 5, middle + 5))) << "the white card";
    EXPECT_GT(Share(*shot, *card.Find("Stars"), Golden), 0.05f) << "gold stars";
    EXPECT_TRUE(Greenish(MeanOf(*shot, *FieldOf<Ref<Engine::Button>>(*dialog, "rateUsButton"), 0.6f)));
    const Engine::Color header = MeanOf(*shot, *card.Find("Header"), 0.9f);
    EXPECT_GT(header.r, 0.8f);
    EXPECT_GT(header.g, 0.5f);
    EXPECT_LT(header.b, 0.3f) << "an amber header";
    // A patch of 10 by 10 pixels in the bottom left corner of the screen, outside the card.
    const Engine::Color corner = Mean(*shot, 2, 2, 12, 12);
    EXPECT_LT(TestSupport::Brightness(corner), 0.5f) << "the backdrop darkens the game around the card";
}

// Both sizes have the same 9:16 shape, the second twice the first, so the shares and means above
// can hold one threshold for both.
INSTANTIATE_TEST_SUITE_P(Phones, Panels,
                         ::testing::Values(TestSupport::Resolution{540, 960},
                                           TestSupport::Resolution{1080, 1920}),
                         TestSupport::ResolutionName);

} // namespace
