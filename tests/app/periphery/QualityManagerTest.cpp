/*
 * Checks how the quality manager chooses a level, from the stored preference or else from the
 * device score, and what it then stores, applies and announces. A test first sets the preference,
 * score or platform it needs, then loads the scene, and InitManager makes the choice. Listeners
 * added between those two steps hear the first choice, and later changes go through SetQuality.
 * The remaining tests cover the contract that exists while the manager is enabled and the scene
 * objects that follow the level.
 */
#include "QualityFixture.h"

#include "app/GameGraphics/QualityDependent.h"
#include "engine/core/Platform.h"
#include "engine/core/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/services/DeviceRating.h"

namespace {

using namespace TestSupport;
using Quarvin::GameGraphics::CQM;
using Quarvin::GameGraphics::GeneralDownsample;
using Quarvin::GameGraphics::Quality;
using Quarvin::GameGraphics::TargetFps;
using Selvane::Common::Modules::Modules;
namespace QualitySettings = Engine::QualitySettings;
namespace PlayerPrefs = Engine::PlayerPrefs;

constexpr const char* Key = "qualitySettings";

// True once the store's figure for what is on disk has caught up with its figure for changes, so a
// value that is set but not yet flushed gives false.
bool StoredOnDisk() {
    const auto flushed = PlayerPrefs::Store().Flushed();
    return flushed.onDisk == flushed.changes;
}

struct RatingCase {
    float score;
    Quality quality;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// RatingCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const RatingCase& c, std::ostream* out) {
    *out << "score " << c.score;
}
class FirstRun : public QualityTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(FirstRun, RatesTheDeviceAgainstTheThresholdsAndStoresTheLevelAtOnce) {
    Engine::DeviceRating::SetScore(GetParam().score);
    Load();
    manager->InitManager();
    EXPECT_EQ(manager->Quality(), GetParam().quality);
    // The fallback of -1 is no valid level, so a key that was never written cannot be mistaken for
    // Low, which is 0.
    EXPECT_EQ(PlayerPrefs::GetInt(Key, -1), static_cast<int>(GetParam().quality));
    EXPECT_TRUE(StoredOnDisk()) << "flushed when first chosen";
    // The level numbers of the engine and the values of the enum have to keep the same order, as
    // one is compared with the other by a plain cast.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), static_cast<int>(GetParam().quality))
        << "the engine level of the same name";
    ASSERT_NE(manager->CurrentQualityData(), nullptr);
    // Relies on the enum rising from Low to Ultra; in the fixture's entries the upper two run at
    // 60 fps and the lower two at 30.
    const bool fast = GetParam().quality >= Quality::High;
    EXPECT_EQ(QualitySettings::targetFrameRate(), fast ? 60 : 30);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
}
// A threshold belongs to the level below it: 100 is still Low and 100.5 is Medium, 200 is still
// Medium, and only a score above 300, here 300.1, reaches Ultra.
INSTANTIATE_TEST_SUITE_P(Thresholds, FirstRun,
                         ::testing::Values(RatingCase{0, Quality::Low}, RatingCase{100, Quality::Low},
                                           RatingCase{100.5f, Quality::Medium},
                                           RatingCase{200, Quality::Medium}, RatingCase{250, Quality::High},
                                           RatingCase{300.1f, Quality::Ultra}));

// The score of 50 points to Low and the stored 2 to High, so the outcome shows which of the two
// was used.
TEST_F(QualityTest, AStoredLevelIsUsedWithoutRating) {
    PlayerPrefs::SetInt(Key, 2);
    Engine::DeviceRating::SetScore(50); // would be Low
    Load();
    manager->InitManager();
    EXPECT_EQ(manager->Quality(), Quality::High);
    EXPECT_EQ(manager->CurrentQualityData()->GeneralDownsample, GeneralDownsample::Native);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);
}

class BadStoredLevel : public QualityTest, public ::testing::WithParamInterface<int> {};

// Two counts are needed: the first finds the one warning that names the key, and the second shows
// that no other warning came with it. The bad number is overwritten with 0, so the next start
// finds a valid level.
TEST_P(BadStoredLevel, FallsBackToLowWithOneWarningAndStoresIt) {
    PlayerPrefs::SetInt(Key, GetParam());
    Load();
    manager->InitManager();
    EXPECT_EQ(manager->Quality(), Quality::Low);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "qualitySettings"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Key, -1), 0);
    EXPECT_EQ(manager->CurrentQualityData()->GeneralDownsample, GeneralDownsample::Downsample4x4);
}
// Valid levels run from 0 to 3, so 4 and -1 are the nearest values outside on either side. A
// stored -1 must count as a bad level and not as an absent one.
INSTANTIATE_TEST_SUITE_P(OutsideTheFour, BadStoredLevel, ::testing::Values(4, -1, 1000000));

TEST_F(QualityTest, SetQualityStoresAndAppliesTheNewLevelBeforeTellingItsListeners) {
    Load();
    manager->InitManager();
    // Holds copies of the values taken inside the callback. Reading the manager after SetQuality
    // returns would not show whether the data had changed before the listeners were told.
    std::vector<std::pair<GeneralDownsample, TargetFps>> heard;
    manager->OnQualityChanged().Add([&] {
        heard.emplace_back(manager->CurrentQualityData()->GeneralDownsample,
                           manager->CurrentQualityData()->GeneralTargetFps);
    });
    manager->SetQuality(Quality::High);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(GeneralDownsample::Native, TargetFps::Fps60));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::targetFrameRate(), 60);
    EXPECT_EQ(PlayerPrefs::GetInt(Key, -1), 2);
    EXPECT_TRUE(StoredOnDisk());
}

// The listener is added before InitManager, so it hears the first choice. If the event came before
// the data was chosen, seen would be null or point to another entry than Low's quarter size.
TEST_F(QualityTest, TheFirstListenersHearTheChosenLevelsEntry) {
    Load();
    const Quarvin::GameGraphics::QualityData* seen = nullptr;
    manager->OnQualityChanged().Add([&] { seen = manager->CurrentQualityData(); });
    manager->InitManager();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->GeneralDownsample, GeneralDownsample::Downsample4x4);
}

// The level itself stays Medium, only its data falls back. The expected Native size differs from
// the half size of the erased entry, so the defaults cannot be confused with it.
TEST_F(QualityTest, ALevelWithoutAnEntryRunsOnTheDefaultsWithOneWarning) {
    Engine::Json entries = QualityEntries();
    entries.erase("Medium");
    PlayerPrefs::SetInt(Key, 1);
    Load(entries);
    manager->InitManager();
    EXPECT_EQ(manager->Quality(), Quality::Medium);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "no \"Medium\" entry"), 1);
    const Quarvin::GameGraphics::QualityData* data = manager->CurrentQualityData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GeneralDownsample, GeneralDownsample::Native);
    EXPECT_EQ(data->GeneralTargetFps, TargetFps::Fps30);
    EXPECT_TRUE(data->PostProcessEnabled);
}

struct DensityCase {
    const char* name;
    Engine::RuntimePlatform platform;
    float dpi;
    int storedLevel;
    GeneralDownsample expected;
};
// The simulated platform outlives a single test, so the destructor ends it, which also happens
// when an assertion has failed.
class ScreenDensity : public QualityTest, public ::testing::WithParamInterface<DensityCase> {
protected:
    ~ScreenDensity() override { Engine::Platform::Simulate(std::nullopt); }
};

TEST_P(ScreenDensity, AnAndroidScreenAbove640DpiDrawsANativeEntryAtHalfSize) {
    Engine::Platform::Simulate(GetParam().platform);
    Engine::Screen::dpi(GetParam().dpi);
    PlayerPrefs::SetInt(Key, GetParam().storedLevel);
    Load();
    manager->InitManager();
    EXPECT_EQ(manager->CurrentQualityData()->GeneralDownsample, GetParam().expected);
}
// Only the first case changes its entry: Android, above 640 dpi and Native, so full size becomes
// half. A quarter-size entry is already coarser and stays, exactly 640 is not above the limit, and
// 700 dpi off Android has no effect.
INSTANTIATE_TEST_SUITE_P(
    Platforms, ScreenDensity,
    ::testing::Values(
        DensityCase{"AndroidNativeHalved", Engine::RuntimePlatform::Android, 700, 2,
                    GeneralDownsample::Downsample2x2},
        DensityCase{"AndroidQuarterKept", Engine::RuntimePlatform::Android, 700, 0,
                    GeneralDownsample::Downsample4x4},
        DensityCase{"Android640Kept", Engine::RuntimePlatform::Android, 640, 2, GeneralDownsample::Native},
        DensityCase{"DesktopKept", Engine::RuntimePlatform::Editor, 700, 2, GeneralDownsample::Native}),
    [](const ::testing::TestParamInfo<DensityCase>& info) { return std::string(info.param.name); });

// Enabling and disabling alone add and remove the contract; InitManager is never called here.
TEST_F(QualityTest, TheContractIsRegisteredWhileTheManagerIsEnabled) {
    Load();
    ASSERT_NE(Modules::All.Resolve<CQM>(), nullptr);
    EXPECT_EQ(Modules::All.Resolve<CQM>()->QualityManager.Value(), manager);
    manager->enabled(false);
    EXPECT_EQ(Modules::All.Resolve<CQM>(), nullptr);
    manager->enabled(true);
    ASSERT_NE(Modules::All.Resolve<CQM>(), nullptr) << "registered again, not refused as a second one";
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0);
    // This shared pointer keeps the contract alive after the manager is destroyed, so its handle
    // can still be read and must have been cleared. DestroyImmediate makes that visible without
    // stepping a frame.
    std::shared_ptr<CQM> contract = Modules::All.Resolve<CQM>();
    Engine::Object::DestroyImmediate(&manager->gameObject());
    EXPECT_EQ(contract->QualityManager.Value(), nullptr) << "no handle to a manager that has gone";
}

TEST_F(QualityTest, InitManagerGivesTheQualityCameraItsImageEffectsOnce) {
    Load();
    EXPECT_EQ(Effects(), nullptr);
    manager->InitManager();
    EXPECT_NE(Effects(), nullptr);
    // A second call must find the effects already on the camera instead of adding another
    // component.
    manager->InitManager();
    EXPECT_EQ(
        manager->gameObject().transform().GetChild(0)->gameObject().GetComponents<ImageEffects>().size(), 1u);
}

// A quality-dependent object switching a behaviour (a light) and an object, from level 2.
class HeavyObjects : public QualityTest, public ::testing::WithParamInterface<int> {
protected:
    // InitManager comes before the first step, so a level is already chosen when the dependent
    // object starts and takes its first state from it.
    void SetUp() override {
        Load(QualityEntries(),
             Engine::Json::array({{{"name", "Lamp"}, {"components", {{{"class", "Engine.Light"}}}}},
                                  {{"name", "Smoke"}},
                                  {{"name", "Dependent"},
                                   {"components",
                                    {{{"class", "QualityDependent"},
                                      {"_heavyScript", {{"ref", "Lamp"}}},
                                      {"_heavyObjects", {{{"ref", "Smoke"}}}}}}}}}));
        dependent = Find<QualityDependent>("Dependent");
        ASSERT_NE(dependent, nullptr);
        manager->InitManager();
        runtime.Step(); // the dependent object starts
    }
    // The two are switched by different means: the lamp's object stays active and can be found
    // while its light is disabled, whereas the smoke object is deactivated as a whole and the
    // search then returns null.
    bool On() const {
        const bool lit = Find<Engine::Light>("Lamp")->enabled();
        EXPECT_EQ(lit, Engine::GameObject::Find("Smoke") != nullptr) << "the behaviour and the object agree";
        return lit;
    }
    QualityDependent* dependent = nullptr;
};

// The second change always crosses the boundary at level 2. Starting from 1 the objects are off
// and Ultra turns them on; starting from 3 they are on and Low turns them off. The last check is
// therefore the reverse of the first.
TEST_P(HeavyObjects, AreOnFromLevel2AndFollowEveryChange) {
    const int level = GetParam();
    manager->SetQuality(static_cast<Quality>(level));
    EXPECT_EQ(On(), level >= 2);
    manager->SetQuality(level >= 2 ? Quality::Low : Quality::Ultra);
    EXPECT_EQ(On(), level < 2);
}
INSTANTIATE_TEST_SUITE_P(Levels, HeavyObjects, ::testing::Values(0, 1, 2, 3));

TEST_F(QualityTest, AQualityDependentObjectEnabledAgainListensOnce) {
    Load(QualityEntries(),
         Engine::Json::array({{{"name", "Dependent"}, {"components", {{{"class", "QualityDependent"}}}}}}));
    // Taken after loading, so it already includes what the dependent object added. A cycle that
    // left its old listener behind would raise the count by one, three in all.
    const std::size_t listening = manager->OnQualityChanged().Count();
    QualityDependent* dependent = Find<QualityDependent>("Dependent");
    for (int i = 0; i < 3; ++i) {
        dependent->enabled(false);
        dependent->enabled(true);
    }
    EXPECT_EQ(manager->OnQualityChanged().Count(), listening);
    // No frame is stepped in this test, so the link to the manager must exist without one.
    EXPECT_EQ(dependent->qualityManager, manager);
}

} // namespace
