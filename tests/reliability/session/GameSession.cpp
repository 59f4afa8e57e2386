/*
 * Brings the whole game up headless in one constructor and takes it down in the destructor. The
 * constructor sets up the process-wide services, loads the loader scene, then runs frames until
 * the game manager resolves and a first round has started. From then on events queued by the
 * harness reach the input system through Poll as frames are stepped. The managers are resolved
 * anew on each call, so the session holds no pointer to them.
 */
#include "session/GameSession.h"

#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MWorld.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/services/Analytics.h"
#include "engine/ui/EventSystem.h"
#include "framework/common/Managers.h"
#include "framework/studio/CoroutineManager.h"
#include "game/grid/MSaveLoad.h"

namespace Reliability {
namespace {
using Selvane::Common::ManagersCore::Managers;
namespace AppManagers = Quarvin::Ostrand::AppManagers;
} // namespace

void QueuedInput::Poll(std::vector<Engine::InputEvent>& out) {
    // Appends, so what is already in the list stays; clearing afterwards delivers each event once.
    out.insert(out.end(), next.begin(), next.end());
    next.clear();
}

GameSession::GameSession(const std::filesystem::path& dataFolder, std::string& error, double bootSeconds)
    : _renderer(Engine::RenderSystem::OpenNull()) {
    auto input = std::make_unique<QueuedInput>();
    // The input system takes ownership below; this plain pointer is kept so that Queue can still
    // reach the source.
    _input = input.get();
    _inputSystem.AddSource(std::move(input));
    Engine::Resources::Root(TANKMERGE_ASSETS);
    Engine::Resources::GeneratedRoot(TANKMERGE_GENERATED);
    Engine::ProjectSettings::Apply();
    Engine::PlayerPrefs::Open(dataFolder);
    Engine::Analytics::Install(std::make_shared<Engine::RecordingAnalytics>());
    Engine::SceneManager::LoadScene("Loading");
    Quarvin::Utils::CoroutineManager::Init();
    Engine::GameObject* events = Engine::GameObject::Create("EventSystem");
    events->AddComponent<Engine::EventSystem>();
    runtime.DontDestroyOnLoad(*events);
    // Each of the two waits gets the full bootSeconds, so with 20 a boot may take up to 40 s of
    // game time. Without the managers game() is null, hence the early return before the
    // subscriptions.
    if (!runtime.RunUntil([] { return Managers::Resolve<AppManagers::MGame>() != nullptr; }, bootSeconds)) {
        error = "the game scene's managers never came up";
        return;
    }
    game()->OnRoundStarted.Subscribe([this] { ++roundsStarted; });
    game()->OnRoundFinished.Subscribe([this](bool) { ++roundsFinished; });
    if (!runtime.RunUntil([this] { return roundsStarted > 0; }, bootSeconds))
        error = "the first round never started";
}

GameSession::~GameSession() {
    // Quitting comes first, while the store and the assets are still open to the game's own
    // shutdown.
    runtime.Quit();
    Engine::PlayerPrefs::Close();
    Engine::Resources::UnloadAll();
    Engine::Analytics::Install(nullptr);
}

AppManagers::MGame* GameSession::game() const {
    return Managers::Resolve<AppManagers::MGame>();
}
AppManagers::MData* GameSession::data() const {
    return Managers::Resolve<AppManagers::MData>();
}
AppManagers::MSaveLoad* GameSession::saveLoad() const {
    return Managers::Resolve<AppManagers::MSaveLoad>();
}
AppManagers::MWorld* GameSession::world() const {
    return Managers::Resolve<AppManagers::MWorld>();
}

std::string GameSession::Level() const {
    auto level = world()->CurrentLevel.Value();
    if (!level) return "";
    const std::string name = level->gameObject().Name();
    // "Level_3(Clone)" gives "Level_3"; without the suffix find returns npos and the whole name is
    // kept.
    return name.substr(0, name.find("(Clone)"));
}

} // namespace Reliability
