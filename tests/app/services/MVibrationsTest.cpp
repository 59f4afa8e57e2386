// Haptic pulses: the saved setting, the throttle of the default tick, custom entries, kinds
// without an entry, and the facade without a manager.
#include "app/data/ShellDataFixture.h"

#include "app/AppManagers/MData.h"
#include "app/AppManagers/MVibrations.h"
#include "app/AppManagers/Vibrations.h"
#include "app/Configs/VibrationsConfig.h"
#include "engine/services/Haptics.h"
#include "framework/common/Managers.h"

namespace {

using namespace Quarvin::Ostrand;
using AppManagers::MVibrations;
using AppManagers::Vibrations;
using Configs::VibrationsTypes;
using Pulse = Engine::RecordingHaptics::Pulse;

// Records pulses in place of a device. The configuration has one entry of each sort, and the tests
// choose through `Start` whether the manager receives it.
class HapticsManager : public TestSupport::ShellDataTest {
protected:
    HapticsManager() {
        // `haptics` is declared further down but has its own initializer, so it already exists
        // when this body runs.
        Engine::Haptics::Install(haptics);
        config = std::make_unique<Configs::VibrationsConfig>();
        // An entry with false ignores its two numbers and asks for the default tick, recorded as
        // {10, 10}. One with true is custom and pulses with its own numbers, here {180, 200}.
        config->vibrations[VibrationsTypes::UIButtonClick] = {false, 0, 0};
        config->vibrations[VibrationsTypes::RoundLose] = {true, 180, 200};
        data = Spawn<AppManagers::MData>("MData");
    }
    // The installed service is global, so it is taken out again before another test can pulse into
    // this recorder.
    ~HapticsManager() override { Engine::Haptics::Install(nullptr); }
    MVibrations* Start(Configs::VibrationsConfig* vibrationsConfig) {
        // The field is reached by name and cast by hand, so a rename or a change of type in
        // `MVibrations` has to be repeated here. A null configuration is passed on as it is.
        MVibrations* vibrations = Spawn<MVibrations>("MVibrations", [&](MVibrations& v) {
            *static_cast<Engine::Ref<Configs::VibrationsConfig>*>(
                MVibrations::StaticType().FindField("_vibrationsConfig")->address(&v)) = vibrationsConfig;
        });
        runtime.Step();
        return vibrations;
    }
    const std::vector<Pulse>& Pulses() const { return haptics->Pulses(); }

    std::shared_ptr<Engine::RecordingHaptics> haptics = std::make_shared<Engine::RecordingHaptics>();
    std::unique_ptr<Configs::VibrationsConfig> config;
    AppManagers::MData* data = nullptr;
};

TEST_F(HapticsManager, NothingPulsesWhileTheSettingIsOff) {
    Start(config.get());
    Vibrations::PlayVibration(VibrationsTypes::RoundLose);
    // A second of game time goes by, so the tick below cannot be missing because of the throttle;
    // only the setting explains it.
    runtime.Step(1.0);
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    EXPECT_TRUE(Pulses().empty());
    data->VibrationEnabled.Value(true);
    Vibrations::PlayVibration(VibrationsTypes::RoundLose);
    // Just the request made after switching on is there: those made while the setting was off are
    // not replayed.
    EXPECT_EQ(Pulses(), (std::vector<Pulse>{{180, 200}}));
}

// Custom entries pulse every time and still hold the default tick back: the tick needs more than
// 11 ms of game time since the last request that had an entry.
TEST_F(HapticsManager, TheDefaultTickIsThrottledByEveryRequestThatHasAnEntry) {
    Start(config.get());
    data->VibrationEnabled.Value(true);
    // Moves the clock well beyond the 11 ms, so the first tick is free to pulse.
    runtime.Step(1.0);
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    EXPECT_EQ(Pulses(), (std::vector<Pulse>{{10, 10}})) << "the second of one frame is skipped";
    // 20 ms clears the wait left by the first tick. The tick asked for below is therefore held
    // back by the two custom pulses of its own frame and by nothing else.
    runtime.Step(0.02);
    Vibrations::PlayVibration(VibrationsTypes::RoundLose);
    Vibrations::PlayVibration(VibrationsTypes::RoundLose);
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    EXPECT_EQ(Pulses(), (std::vector<Pulse>{{10, 10}, {180, 200}, {180, 200}}));
    runtime.Step(0.02);
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    // Three pulses from before and the tick, which passes again 20 ms after the last request.
    EXPECT_EQ(Pulses().size(), 4u);
}

// `RoundWin` has no entry. Were its request counted by the throttle, the tick asked for in the
// same frame would be skipped and only one pulse recorded, not two.
TEST_F(HapticsManager, AKindWithoutAnEntryIsLoggedAndDoesNotHoldTheTickBack) {
    Start(config.get());
    data->VibrationEnabled.Value(true);
    runtime.Step(1.0);
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    runtime.Step(0.02);
    Vibrations::PlayVibration(VibrationsTypes::RoundWin);
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    EXPECT_EQ(Lines(Engine::LogType::Error),
              (std::vector<std::string>{"[Vibrations] RoundWin vibration is missing"}));
    EXPECT_EQ(Pulses(), (std::vector<Pulse>{{10, 10}, {10, 10}}));
}

TEST_F(HapticsManager, WithoutAConfigurationItLogsBothLinesAndTheFacadeDropsRequests) {
    Start(nullptr);
    EXPECT_EQ(Selvane::Common::ManagersCore::Managers::Resolve<MVibrations>(), nullptr);
    // The setting is switched on so that the missing manager is the only reason for the silence.
    data->VibrationEnabled.Value(true);
    Vibrations::PlayVibration(VibrationsTypes::RoundLose);
    // The first two lines come from the manager's start-up and the third from the facade, once for
    // the single request.
    EXPECT_EQ(
        Lines(Engine::LogType::Error),
        (std::vector<std::string>{"[Vibrations] VibrationsConfig is not stated",
                                  "[Vibrations] Couldn't initialize due to errors",
                                  "[MVibration]: Action failed. Vibration Manager is not initialized yet."}));
    EXPECT_TRUE(Pulses().empty());
}

} // namespace
