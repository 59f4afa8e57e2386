// The settings fold-out and the rate-us dialog on the running game: the toggles mirror the saved
// preferences, a change the player makes is confirmed by the click pulse and sound as the
// preferences allow, the fold-out closes with the menu, and the rate button counts, opens the
// store page once and closes the dialog.
#include "ScreensFixture.h"

#include "engine/services/Browser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/RateUsScreen.h"
#include "ui/SettingsMenu.h"
#include "ui/TopPanel.h"

namespace {

using Engine::Ref;
using Quarvin::Ostrand::Gui::RateUsScreen;
using Quarvin::Ostrand::Gui::SettingsMenu;

// Boots the game with a recording browser, then keeps the settings area and its menu for the
// tests. Open sets the preferences and the baseline from which Pulses and ClickSounds count, so it
// comes before any check of feedback.
class Settings : public TestSupport::ScreensTest {
protected:
    void SetUp() override {
        // Installed before the game boots, so that pages it opens are recorded from the start.
        Engine::Browser::Install(browser);
        Boot();
        auto* panel = screens().TryGet<Quarvin::Ostrand::TopPanel>();
        ASSERT_NE(panel, nullptr);
        area = &FieldOf<Ref<Engine::RectTransform>>(*panel, "_settings")->gameObject();
        menu = area->GetComponent<SettingsMenu>();
        ASSERT_NE(menu, nullptr);
        Run(0.5); // the first screen has faded in
    }
    void TearDown() override { Engine::Browser::Install(nullptr); }

    // Shows the settings area with the preferences as given; its menu binds.
    void Open(bool sound, bool vibration) {
        // Hidden while the preferences are written, so that showing it again binds the menu to the
        // new values.
        area->SetActive(false);
        data()->SoundEnabled.Value(sound);
        data()->VibrationEnabled.Value(vibration);
        area->SetActive(true);
        runtime.Step();
        // Baseline for the counts: earlier pulses are dropped, and clips already started are
        // skipped by remembering how many there were.
        haptics->Clear();
        started = audio.Starts().size();
    }
    template <class T> T& Part(const char* field) { return *FieldOf<Ref<T>>(*menu, field); }
    Engine::GameObject& Panel() { return *FieldOf<Ref<Engine::GameObject>>(*menu, "settingsMenu"); }
    // The button toggles the fold-out, so this expects it closed; called on an open one it would
    // close it and fail the assertion.
    void OpenPanel() {
        Tap(Part<Engine::Button>("settingsButton"));
        ASSERT_TRUE(Panel().activeSelf());
        runtime.Step();
    }
    int ClickSounds() const {
        int n = 0;
        for (std::size_t i = started; i < audio.Starts().size(); ++i)
            n += audio.Starts()[i].clip == "click";
        return n;
    }
    int Pulses() const { return static_cast<int>(haptics->Pulses().size()); }

    std::shared_ptr<Engine::RecordingUrlOpener> browser = std::make_shared<Engine::RecordingUrlOpener>();
    Engine::GameObject* area = nullptr;
    SettingsMenu* menu = nullptr;
    std::size_t started = 0;
};

TEST_F(Settings, BindingShowsTheSavedPreferencesAndWritesAndPlaysNothing) {
    int writes = 0;
    data()->SoundEnabled.Subscribe([&](bool) { ++writes; });
    data()->VibrationEnabled.Subscribe([&](bool) { ++writes; });
    Open(false, true);
    // Drops what was counted while subscribing and by Open's own writes, leaving only the second
    // showing below to be measured.
    writes = 0;
    area->SetActive(false);
    area->SetActive(true);
    runtime.Step();
    EXPECT_TRUE(menu->IsInit());
    EXPECT_FALSE(Part<Engine::Toggle>("soundToggle").isOn());
    EXPECT_TRUE(Part<Engine::Toggle>("vibroToggle").isOn());
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(Pulses(), 0);
    EXPECT_EQ(ClickSounds(), 0);
}

// The expected feedback follows the preferences after the tap: a pulse if vibration is then on, a
// click if sound is then on. Switching sound off with vibration on gives one pulse and no click.
struct FeedbackCase {
    const char* name;
    const char* toggle;
    bool sound, vibration; // the saved preferences before the tap
    bool soundAfter, vibrationAfter;
    int pulses, clicks;
};

class Feedback : public Settings, public ::testing::WithParamInterface<FeedbackCase> {};

// The counts run from Open, so they include the tap that opens the fold-out. That tap must give no
// feedback of its own: in the SoundOff case sound is still on at that point, yet no click is
// expected.
TEST_P(Feedback, ConfirmsAChangeAsThePreferencesThenAllow) {
    const FeedbackCase& c = GetParam();
    Open(c.sound, c.vibration);
    OpenPanel();
    Tap(Part<Engine::Toggle>(c.toggle));
    EXPECT_EQ(data()->SoundEnabled.Value(), c.soundAfter);
    EXPECT_EQ(data()->VibrationEnabled.Value(), c.vibrationAfter);
    EXPECT_EQ(Pulses(), c.pulses);
    EXPECT_EQ(ClickSounds(), c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Toggles, Feedback,
    ::testing::Values(FeedbackCase{"SoundOnWithVibration", "soundToggle", false, true, true, true, 1, 1},
                      FeedbackCase{"SoundOffWithVibration", "soundToggle", true, true, false, true, 1, 0},
                      FeedbackCase{"SoundOnWithoutVibration", "soundToggle", false, false, true, false, 0, 1},
                      FeedbackCase{"VibrationOnWithSound", "vibroToggle", true, false, true, true, 1, 1},
                      FeedbackCase{"VibrationOffWithoutSound", "vibroToggle", false, true, false, false, 0,
                                   0}),
    [](const auto& info) { return std::string(info.param.name); });

// The second showing binds the menu again, and a single tap on the toggle must then still lead to
// a single write.
TEST_F(Settings, TheFoldOutOpensAndClosesAndAnotherShowingBindsOnce) {
    Open(true, false);
    Tap(Part<Engine::Button>("settingsButton"));
    Tap(Part<Engine::Button>("settingsButton"));
    EXPECT_FALSE(Panel().activeSelf()) << "pressed twice: closed";
    OpenPanel();
    area->SetActive(false);
    EXPECT_FALSE(Panel().activeSelf()) << "the menu going closes the fold-out";
    area->SetActive(true);
    runtime.Step();
    OpenPanel();
    int writes = 0;
    data()->SoundEnabled.Subscribe([&](bool) { ++writes; });
    // Subscribing may itself call the handler, so the count starts after it.
    writes = 0;
    Tap(Part<Engine::Toggle>("soundToggle"));
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(ClickSounds(), 0) << "sound was switched off: no click";
}

class RateUs : public Settings {
protected:
    // Opens the dialog from the settings and lets it fade in.
    RateUsScreen& OpenDialog() {
        // Both preferences are off, so the taps that follow call for no sound or pulse.
        Open(false, false);
        OpenPanel();
        Tap(Part<Engine::Button>("rateUsButton"));
        EXPECT_FALSE(Panel().activeSelf()) << "the fold-out closes for the dialog";
        Run(0.5);
        RateUsScreen* dialog = screens().TryGet<RateUsScreen>();
        // A fatal assertion can't be used in a function that returns a value, so this one only
        // records the failure.
        EXPECT_NE(dialog, nullptr);
        // The reference is good only while the dialog is on the stack; once it has closed, TryGet
        // returns null.
        return *dialog;
    }
    Engine::Button& Button(RateUsScreen& dialog, const char* field) {
        return *FieldOf<Ref<Engine::Button>>(dialog, field);
    }
};

// Two rounds show that the count adds up, 1 and then 2, and that a dialog opened after an earlier
// one closed works afresh.
TEST_F(RateUs, EachRateCountsOpensTheStorePageAndCloses) {
    for (int showing = 1; showing <= 2; ++showing) {
        RateUsScreen& dialog = OpenDialog();
        Tap(Button(dialog, "rateUsButton"));
        Run(1); // the dialog fades out and the game screen in again
        EXPECT_EQ(screens().TryGet<RateUsScreen>(), nullptr);
        EXPECT_EQ(data()->RateUsClicked.Value(), showing);
    }
    EXPECT_EQ(
        browser->Opened(),
        (std::vector<std::string>(2, "https://play.google.com/store/apps/details?id=com.studio.tankmerge")));
}

TEST_F(RateUs, ATapWhileTheDialogClosesDoesNothingMore) {
    RateUsScreen& dialog = OpenDialog();
    Engine::Button& rate = Button(dialog, "rateUsButton");
    Tap(rate);
    // Makes sure the next two presses really fall within the closing animation; otherwise the test
    // would prove nothing.
    ASSERT_TRUE(dialog.IsAnimating()) << "closing";
    Tap(rate);    // the stack holds taps back while a screen animates
    // Calls the button directly, past the screen stack, so the dialog itself has to ignore it.
    rate.Press(); // and a press that reaches the button anyway starts nothing
    Run(1);
    EXPECT_EQ(data()->RateUsClicked.Value(), 1);
    EXPECT_EQ(browser->Opened().size(), 1u);
}

// Leaving by the back button closes the dialog just as rating does, but the count stays 0 and no
// page is opened.
TEST_F(RateUs, BackOnlyCloses) {
    RateUsScreen& dialog = OpenDialog();
    Tap(Button(dialog, "backButton"));
    Run(1);
    EXPECT_EQ(screens().TryGet<RateUsScreen>(), nullptr);
    EXPECT_EQ(data()->RateUsClicked.Value(), 0);
    EXPECT_TRUE(browser->Opened().empty());
}

} // namespace
