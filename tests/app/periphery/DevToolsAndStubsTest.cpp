// The developer's pause and screenshot keys, the shader warm-up, and the settings holders of the
// service modules this game carries.
#include "PeripheryFixture.h"

#include "app/DevTools/Screenshot.h"
#include "app/GameGraphics/CShadersWarmUpHelper.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "framework/common/Modules.h"

namespace {

using namespace TestSupport;
using Engine::InputEvent;
using Engine::Json;
using Engine::KeyCode;

// A scene with a single object that carries the Screenshot component, driven by key events pushed
// into an input system of its own.
class DevKeys : public PeripheryTest {
protected:
    void SetUp() override {
        LoadScene(Json::array({{{"name", "Dev"}, {"components", {{{"class", "Screenshot"}}}}}}));
        tool = Find<Screenshot>("Dev");
        ASSERT_NE(tool, nullptr);
    }
    // Time scale and simulated platform are static and outlive the fixture: a test that ended
    // while paused would leave the next one running at time scale 0.
    void TearDown() override {
        Engine::Time::timeScale(1);
        Engine::Platform::Simulate(std::nullopt);
    }
    // The key goes down for one frame, then up.
    void Press(KeyCode key) {
        // An event is pushed first and handled by the Step that follows, so the order within each
        // pair matters.
        input.Push(InputEvent::Key(InputEvent::Kind::KeyDown, key));
        runtime.Step();
        // Without the release a second Press of the same key would not be a fresh one, and the
        // tests press Space and Return repeatedly.
        input.Push(InputEvent::Key(InputEvent::Kind::KeyUp, key));
        runtime.Step();
    }

    Engine::InputSystem input;
    Screenshot* tool = nullptr;
};

TEST_F(DevKeys, SpacePausesAndResumesWhateverTheTimeScaleWas) {
    // Starts from 0.5 so the two possible outcomes differ: resuming sets the scale to 1 and does
    // not restore the earlier value.
    Engine::Time::timeScale(0.5f);
    Press(KeyCode::Space);
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    EXPECT_TRUE(tool->paused);
    Press(KeyCode::Space);
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_FALSE(tool->paused);
}

TEST_F(DevKeys, ReturnSavesNumberedScreenshotsThatNoLaterRunWritesOver) {
    // The offscreen size is what the file names must carry, as 160x240.
    auto renderer = OpenOffscreen(160, 240);
    ASSERT_TRUE(renderer);
    const std::filesystem::path before = std::filesystem::current_path();
    // The screenshots land in the current directory, so the fixture's own folder takes that place
    // while the keys are pressed.
    std::filesystem::current_path(folder);
    for (int i = 0; i < 3; ++i)
        Press(KeyCode::Return);
    // Put back before the first ASSERT on the files, because a failed ASSERT leaves the function
    // and the process would stay in the fixture's folder.
    std::filesystem::current_path(before);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".png") files.push_back(entry.path().filename().string());
    // A directory lists its entries in no set order. Sorting by text equals sorting by number
    // here, since 2, 3 and 4 have one digit each.
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 3u);
    for (std::size_t i = 0; i < files.size(); ++i) {
        // "Screen<number>_160x240_<seconds>.png", the first file numbered 2.
        const std::string prefix = "Screen" + std::to_string(i + 2) + "_160x240_";
        // Searching backwards from position 0 can match at the very start and nowhere else, so 0
        // means the name begins with the prefix.
        ASSERT_EQ(files[i].rfind(prefix, 0), 0u) << files[i];
        ASSERT_TRUE(files[i].ends_with(".png")) << files[i];
        // Takes what lies between the prefix and the 4 characters of ".png". For the first file
        // the prefix Screen2_160x240_ is 16 characters long.
        const std::string seconds = files[i].substr(prefix.size(), files[i].size() - prefix.size() - 4);
        ASSERT_FALSE(seconds.empty()) << files[i];
        // Digits and a point are allowed, which rules out exponent notation such as 6.3e+10 with
        // its letter and sign.
        ASSERT_EQ(seconds.find_first_not_of("0123456789."), std::string::npos) << files[i];
        // A year has about 31.56 million seconds, so 6.3e10 is some 1996 years; a present-day date
        // counted from year 1 lies above it.
        EXPECT_GT(std::stod(seconds), 6.3e10) << "the seconds since year 1, written out in full";
        EXPECT_EQ(log.Count(Engine::LogType::Log, "Screenshot " + files[i] + " saved."), 1);
    }
}

// Uses no fixture, so that the platform can be simulated before the runtime and the component
// exist.
TEST(DevKeysInARelease, DoNothing) {
    Engine::Platform::Simulate(Engine::RuntimePlatform::Android);
    Engine::Runtime runtime;
    Engine::InputSystem input;
    Engine::GameObject::Create("Dev")->AddComponent<Screenshot>();
    input.Push(InputEvent::Key(InputEvent::Kind::KeyDown, KeyCode::Space));
    runtime.Step();
    // The key that pauses in the tests above leaves the time scale alone here.
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    // The simulated platform is static, so it has to be cleared for the tests that run after this
    // one.
    Engine::Platform::Simulate(std::nullopt);
}

TEST_F(PeripheryTest, TheShaderWarmUpWarmsTheRenderersShadersBeforeTheFirstFrameAndAgainOnRequest) {
    auto renderer = OpenOffscreen(160, 240);
    ASSERT_TRUE(renderer);
    Write("Shaders/All.json", {{"class", "Engine.ShaderVariantCollection"}});
    LoadScene(Json::array({{{"name", "WarmUp"},
                            {"components",
                             {{{"class", "Quarvin.GameGraphics.MShadersWarmUpHelper"},
                               {"Shaders", {{"asset", "Shaders/All"}}}}}}}}));
    // Nothing has asked for a warm-up yet, so a warmed collection here is the helper's own doing
    // while the scene loaded.
    auto* shaders = Engine::Resources::Load<Engine::ShaderVariantCollection>("Shaders/All");
    EXPECT_TRUE(shaders->isWarmedUp());
    auto* helper = Engine::GameObject::Find("WarmUp");
    helper->SetActive(false);
    // Switching the object off takes its contract out of the shared registry; were it left there,
    // the activation below would meet its own old entry.
    EXPECT_EQ(Selvane::Common::Modules::Modules::All.Resolve<Quarvin::GameGraphics::CShadersWarmUpHelper>(),
              nullptr);
    helper->SetActive(true);
    auto contract =
        Selvane::Common::Modules::Modules::All.Resolve<Quarvin::GameGraphics::CShadersWarmUpHelper>();
    ASSERT_NE(contract, nullptr) << "registered again, not refused as a second one";
    contract->WarmUp.Execute();
    EXPECT_TRUE(shaders->isWarmedUp());
    // Covers the whole test, the second registration included.
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0);
}

// Every setting of the service modules, as content sets them: a misnamed one is refused.
struct StubCase {
    // Becomes the test's name through the lambda below, so it must be unique and free of spaces.
    const char* name;
    // The component as content writes it. Its "class" entry is also used to find the type after
    // loading.
    Json component;
};
class ServiceSettings : public PeripheryTest, public ::testing::WithParamInterface<StubCase> {};

TEST_P(ServiceSettings, ReadFromContent) {
    LoadScene(Json::array({{{"name", "Module"}, {"components", {GetParam().component}}}}));
    const Engine::GameObject* module = Engine::GameObject::Find("Module");
    ASSERT_NE(module, nullptr);
    // The type is found by its content name, so one test body serves unrelated modules without
    // including their headers. The name must be registered, because the result of Find is
    // dereferenced.
    EXPECT_NE(module->GetComponent(*Engine::Types::Find(GetParam().component["class"].get<std::string>())),
              nullptr);
}
// The Android token data gives a single field where the iOS data gives them all, so a partly
// filled block has to load as well.
INSTANTIATE_TEST_SUITE_P(
    Modules, ServiceSettings,
    ::testing::Values(
        StubCase{"Ads",
                 {{"class", "Selvane.Common.Modules.Ads.IronSourceManager"},
                  {"_iOSAppKey", ""},
                  {"_androidAppKey", ""},
                  {"_bannerPosition", "TOP"},
                  {"_bannerSizeX", 320},
                  {"_bannerSizeY", 50}}},
        StubCase{"Attribution",
                 {{"class", "Selvane.Common.Modules.Networking.CustomControllers.AdjustManualController"},
                  {"_iosTokenData",
                   {{"AppToken", ""},
                    {"InAppToken", ""},
                    {"SecretId", 0},
                    {"Info1", 0},
                    {"Info2", 0},
                    {"Info3", 0},
                    {"Info4", 0}}},
                  {"_androidTokenData", {{"AppToken", ""}}},
                  {"_disableLogic", true},
                  {"_environment", "Production"},
                  {"_logLevel", "Warn"}}},
        StubCase{"Notifications",
                 {{"class", "Selvane.Common.Modules.Notifications.MobileNotification"},
                  {"hours", 24},
                  {"isCyclic", true},
                  {"minutesDev", 2},
                  {"ANDROID_PREFS_KEY", "notification"},
                  {"TITLE_TEXT", "Your tanks are ready"},
                  {"BODY_TEXT", "Come back and merge"},
                  {"IosIdentifier", "daily"},
                  {"AndroidIdentifier", "daily"},
                  {"AndroidNotificationChannelName", "Reminders"},
                  {"AndroidNotificationChannelDescription", "Daily reminders"}}}),
    [](const ::testing::TestParamInfo<StubCase>& info) { return std::string(info.param.name); });

} // namespace
