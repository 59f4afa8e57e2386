#include "app/AppCore/AppLoader.h"

#include "app/AppCore/AppConsts.h"
#include "app/AppCore/AppCore.h"
#include "engine/assets/SceneManager.h"
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiTweens.h"

#include <chrono>
#include <string>

ENGINE_REGISTER(Quarvin::Ostrand::AppCore::AppLoader);

namespace Quarvin::Ostrand::AppCore {

namespace {
// The shortest wait there is: it still ends on a later frame.
constexpr std::chrono::nanoseconds OneTick{100};
} // namespace

void AppLoader::Awake() {
    Engine::Runtime::Current().DontDestroyOnLoad(gameObject());
}

void AppLoader::OnEnable() {
    Load().Forget();
}

Engine::Task<> AppLoader::Load() {
    Engine::Routines::Start(*this, LoadingTextAnimation());
    _cg = GetComponent<Engine::CanvasGroup>();
    co_await Engine::Delay(OneTick);
    co_await Engine::SceneManager::LoadSceneAsync(AppConsts::GameProd);
    co_await Engine::Delay(OneTick);
    // A wait of the loader's own, which ends with the loader should the game stop first.
    co_await Engine::WaitUntil([] { return AppCore::AppInitialized().Value(); });
    Engine::Tweens::Fade(*_cg, 0, 0.5f);
    co_await Engine::Delay(0.5);
    Engine::Object::Destroy(&gameObject());
}

Engine::Routine AppLoader::LoadingTextAnimation() {
    for (int i = 0;; ++i) {
        co_yield Engine::WaitForSeconds{0.3};
        _loadingText->text(std::string(AppConsts::Loading) + std::string(i % 3 + 1, '.'));
    }
}

} // namespace Quarvin::Ostrand::AppCore
