/*
 * Runs start-up as one coroutine, StartUp, in which each awaited step ends before the next begins;
 * Start launches it without waiting for it. Awake comes earlier and starts analytics, so the
 * client is running before any round is launched from here. Other code follows the progress
 * through AppInitialized, one property shared by the whole run, which StartUp sets to true
 * part-way through.
 */
#include "app/AppCore/AppCore.h"

#include "app/AppCore/AppParameters.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MWorld.h"
#include "app/GameGraphics/CQM.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/Analytics.h"
#include "framework/common/Managers.h"
#include "framework/common/Modules.h"
#include "framework/ecs/Singleton.h"
#include "framework/ecs/Systems.h"
#include "gui/MGui.h"
#include "ui/TopPanel.h"

#include <memory>

ENGINE_REGISTER(Quarvin::Ostrand::AppCore::AppCore);

namespace Quarvin::Ostrand::AppCore {

using Selvane::Common::ManagersCore::Managers;

Engine::ReactiveProperty<bool>& AppCore::AppInitialized() {
    // Made afresh for each run, so that a run starts uninitialised whatever the one before did.
    static std::unique_ptr<Engine::ReactiveProperty<bool>> initialized;
    // Weak, so it does not keep a finished run alive, yet it keeps the run's control block
    // allocated, so a later run cannot get the same one and pass for the old run.
    static std::weak_ptr<const void> run;
    std::shared_ptr<const void> current = Tarnix::Utilities::Detail::CurrentRun();
    // Two pointers have the same owner when neither orders before the other; a difference either
    // way means a new run. References obtained in the earlier run end here, since the old property
    // is destroyed.
    if (!initialized || run.owner_before(current) || current.owner_before(run)) {
        initialized = std::make_unique<Engine::ReactiveProperty<bool>>(false);
        run = current;
    }
    return *initialized;
}

// The game's analytics client starts here; the social network's client has nothing to start on
// this platform.
void AppCore::Awake() {
    Engine::Analytics::Client().Initialize();
    Engine::Runtime::Current().DontDestroyOnLoad(gameObject());
}

void AppCore::Start() {
    StartUp().Forget();
}

void AppCore::OnApplicationPause(bool pause) {
    // The return to the foreground (pause false) saves nothing, nor does a pause while the saved
    // data is not open.
    if (pause && Engine::PlayerPrefs::IsOpen()) Engine::PlayerPrefs::Save();
}

void AppCore::SetAppParameters() {
    if (Engine::Platform::IsDebugBuild()) return;
    Engine::Input::multiTouchEnabled(false);
    Engine::Debug::LogEnabled(false);
}

// The scene's quality level applies before anything is drawn at it.
void AppCore::ApplyQuality() {
    const auto quality = Selvane::Common::Modules::Modules::All.Resolve<GameGraphics::CQM>();
    if (quality && quality->QualityManager.Value()) quality->QualityManager.Value()->InitManager();
}

Engine::Task<> AppCore::StartUp() {
    SetAppParameters();
    ApplyQuality();
    co_await Managers::AllManagersRegistration();
    co_await Tarnix::Core::Systems::AllSystemsInitialization();
    if (AppParameters::LoadLevelInMenu) {
        Engine::Ref<AppManagers::MWorld> world = co_await Managers::ResolveAsync<AppManagers::MWorld>();
        co_await world->LoadLevelOrReport();
        Engine::RenderSettings::UpdateEnvironment();
    }
    // Comes after the level load because AppLoader keeps its loading screen up until this turns
    // true.
    AppInitialized().Value(true);
    Engine::Ref<Quarvin::Gui::MGui> gui = co_await Managers::ResolveAsync<Quarvin::Gui::MGui>();
    Engine::Ref<AppManagers::MGame> game = co_await Managers::ResolveAsync<AppManagers::MGame>();
    gui->FadeIn.Execute({0.0f, nullptr});
    co_await Engine::Delay(0.5);
    gui->FadeOut.Execute({0.5f, nullptr});
    gui->GuiManager.Value()->TryGetOrCreate<TopPanel>(Quarvin::Gui::DisplayMode::Persistent);
    co_await game->LaunchRound();
}

} // namespace Quarvin::Ostrand::AppCore
