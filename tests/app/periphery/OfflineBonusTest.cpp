// The offline bonus against a device clock that the test sets.
#include "PeripheryFixture.h"

#include "app/Modules/OfflineBonus/COfflineBonusX.h"
#include "engine/services/BootClock.h"
#include "framework/common/Modules.h"

namespace {

using namespace TestSupport;
using Engine::Json;
using Selvane::Common::Modules::Modules;
using Selvane::Common::Modules::OfflineBonus::COfflineBonusX;

// The product is an int, 86400, which a float holds exactly, so sums such as 1000 + 5 * Day lose
// nothing.
constexpr float Day = 24 * 3600;

// Puts a manual clock in place of the device's boot clock for the length of one test. The clock
// member is already built when the constructor body runs and still alive when the destructor body
// takes it out again.
class OfflineBonus : public PeripheryTest {
protected:
    OfflineBonus() { Engine::BootTime::Install(clock); }
    ~OfflineBonus() override { Engine::BootTime::Install(nullptr); }

    // The module over a configuration of these settings, with the test's objects after it.
    void Place(const Json& settings, const Json& more = Json::array()) {
        // The settings are merged over an object that holds only the class name, so an empty
        // object leaves every setting to the configuration's own defaults, such as the minimum of
        // 300 seconds that the cases below rely on.
        Json config = {{"class", "Selvane.Common.Modules.OfflineBonus.OfflineBonusConfig"}};
        config.update(settings);
        Write("Configs/OfflineBonusConfig.json", config);
        Json objects = Json::array({{{"name", "OfflineBonus"},
                                     {"components",
                                      {{{"class", "Selvane.Common.Modules.OfflineBonus.OfflineBonusX"},
                                        {"_config", {{"asset", "Configs/OfflineBonusConfig"}}}}}}}});
        objects.insert(objects.end(), more.begin(), more.end());
        LoadScene(objects);
        // Null when no module has registered itself, so tests that use the contract after Place
        // assert on it first.
        contract = Modules::All.Resolve<COfflineBonusX>();
    }
    // The clock counts in milliseconds, so Now(1301) sets 1301000.
    void Now(double seconds) { clock->Set(static_cast<std::int64_t>(seconds * 1000)); }

    std::shared_ptr<Engine::ManualBootClock> clock = std::make_shared<Engine::ManualBootClock>();
    std::shared_ptr<COfflineBonusX> contract;
};

struct BonusCase {
    const char* name;
    double now;
    float lastPlay;
    double rate;
    Json settings;
    double bonus;
};
class Bonus : public OfflineBonus, public ::testing::WithParamInterface<BonusCase> {};

// Both callbacks append to a list, so a missing answer or a second one fails the comparison just
// as a wrong amount does. No frame is stepped between Execute and the check, so the answer has to
// arrive during the call.
TEST_P(Bonus, IsTheRewardedAbsenceTimesTheRateInBothPrecisions) {
    Place(GetParam().settings);
    ASSERT_NE(contract, nullptr);
    Now(GetParam().now);
    std::vector<float> single;
    std::vector<double> twice;
    contract->GenerateBonus.Execute(
        {GetParam().lastPlay, static_cast<float>(GetParam().rate), [&](float b) { single.push_back(b); }});
    contract->GenerateBonusDouble.Execute(
        {GetParam().lastPlay, GetParam().rate, [&](double b) { twice.push_back(b); }});
    EXPECT_EQ(single, std::vector<float>{static_cast<float>(GetParam().bonus)}) << "answered once, at once";
    EXPECT_EQ(twice, std::vector<double>{GetParam().bonus});
}
// The absence must exceed the minimum: 1300 - 1000 = 300 earns 0, while 301 earns 301. Longer
// absences are cut to the maximum wait, so five days pay 3 * 86400 = 259200. With the cap switched
// on, 4000 becomes 100 from a limit of 100.7, a whole amount. A last play later than the clock, or
// one of zero, earns nothing.
INSTANTIATE_TEST_SUITE_P(
    Absences, Bonus,
    ::testing::Values(
        BonusCase{"ExactlyTheMinimum", 1300, 1000, 1, Json::object(), 0},
        BonusCase{"OneSecondMore", 1301, 1000, 1, Json::object(), 301},
        BonusCase{"FiveDaysCountAsThree", 1000 + 5 * Day, 1000, 1, Json::object(), 3 * Day},
        BonusCase{"TwoDaysOfTwo", 1000 + 2 * Day, 1000, 1, {{"maxWaitDays", 2}}, 2 * Day},
        BonusCase{"ANegativeRate", 5000, 1000, -5, Json::object(), 0},
        BonusCase{"Capped", 5000, 1000, 1, {{"limitMaxBonusAmount", true}, {"maxBonusAmount", 100.7}}, 100},
        BonusCase{"ACapNotSwitchedOn", 5000, 1000, 1, {{"maxBonusAmount", 100.7}}, 4000},
        BonusCase{"ARestartSinceTheLastPlay", 1000, 5000, 1, Json::object(), 0},
        BonusCase{"NoLastPlay", 5000, 0, 1, Json::object(), 0},
        BonusCase{"AShorterMinimum", 1061, 1000, 2, {{"secondsForGenerateBonus", 60}}, 122},
        BonusCase{"TheExamplesRate", 20000, 10000, 3.275, Json::object(), 32750}),
    [](const ::testing::TestParamInfo<BonusCase>& info) { return std::string(info.param.name); });

TEST_F(OfflineBonus, TheClockIsWholeSecondsSinceTheStartWithHalvesToTheEvenSecond) {
    Place(Json::object());
    ASSERT_NE(contract, nullptr);
    // 2500 and 3500 ms both lie halfway between two seconds and go to 2 and 4; rounding halves
    // upwards would give 3 for the first.
    const std::vector<std::pair<std::int64_t, float>> readings{
        {1499, 1}, {2500, 2}, {3500, 4}, {86400000, 86400}};
    for (const auto& [ms, seconds] : readings) {
        clock->Set(ms);
        EXPECT_EQ(contract->GetCurrentTime(), seconds) << ms << " ms";
    }
}

// The component is loaded without its _config reference, so it must log one error and register no
// contract.
TEST_F(OfflineBonus, WithoutItsConfigurationTheModuleSaysSoAndOffersNothing) {
    LoadScene(
        Json::array({{{"name", "OfflineBonus"},
                      {"components", {{{"class", "Selvane.Common.Modules.OfflineBonus.OfflineBonusX"}}}}}}));
    EXPECT_EQ(Modules::All.Resolve<COfflineBonusX>(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "[OfflineBonusX]: OfflineBonusConfig is not stated"), 1);
}

// The clock is set before the scene loads, so the example's first request already sees 20000
// seconds. Going back to 5000 puts the clock before the last play, which earns 0. The count of one
// spans both Pause calls, so leaving and returning together produce a single request.
TEST_F(OfflineBonus, TheExampleAsksOnItsFirstFrameAndOnEachReturn) {
    Now(20000);
    Place(Json::object(),
          Json::array(
              {{{"name", "Example"},
                {"components", {{{"class", "Selvane.Common.Modules.OfflineBonus.OfflineBonusExample"}}}}}}));
    runtime.Step();
    EXPECT_EQ(log.Count(Engine::LogType::Log, "GENERATED BONUS: 32750"), 1);
    Now(5000); // the device restarted meanwhile
    runtime.Pause(true);
    runtime.Pause(false);
    EXPECT_EQ(log.Count(Engine::LogType::Log, "GENERATED BONUS: 0"), 1);
}

TEST_F(OfflineBonus, TheExampleWithoutTheModuleWarns) {
    LoadScene(Json::array(
        {{{"name", "Example"},
          {"components", {{{"class", "Selvane.Common.Modules.OfflineBonus.OfflineBonusExample"}}}}}}));
    runtime.Step();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "GenerateBonus controller not initialized."), 1);
}

TEST_F(OfflineBonus, EnabledAgainTheModuleAnswersAgain) {
    Place(Json::object());
    // The pointer is taken while the object is active, because a search by name does not serve to
    // reach it once it is switched off.
    auto* module = Engine::GameObject::Find("OfflineBonus");
    module->SetActive(false);
    EXPECT_EQ(Modules::All.Resolve<COfflineBonusX>(), nullptr);
    module->SetActive(true);
    // Compares the pointers, so the module has to register the same contract again; a newly built
    // one would leave earlier holders with a dead copy.
    ASSERT_EQ(Modules::All.Resolve<COfflineBonusX>(), contract);
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0);
    Now(2000);
    // Starts at a value no bonus takes, so a request left unanswered cannot pass for a result.
    float bonus = -1;
    contract->GenerateBonus.Execute({1000, 1, [&](float b) { bonus = b; }});
    EXPECT_EQ(bonus, 1000);
}

} // namespace
