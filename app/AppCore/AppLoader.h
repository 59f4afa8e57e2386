#pragma once
// The boot scene's loading screen: it survives the scene change, animates its label ("Loading"
// with one, two, three dots, every 0.3 s of game time), loads the game scene one tick after it is
// enabled, waits until the game reports AppCore::AppInitialized (at once when it already has, else
// in the timers of the first frame that finds it reported), fades its canvas group out over 0.5 s
// and removes itself 0.5 s later. Until the first 0.3 s have passed the label shows what the boot
// scene gave it.
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Quarvin::Ostrand::AppCore {

class AppLoader final : public Engine::Behaviour {
    ENGINE_TYPE(AppLoader, Engine::Behaviour)
public:
    AppLoader() = default;
    static void Describe(Engine::TypeBuilder<AppLoader>& type) {
        type.Field("_loadingText", &AppLoader::_loadingText);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Task<> Load();
    Engine::Routine LoadingTextAnimation();

    Engine::Ref<Engine::Text> _loadingText;
    Engine::Ref<Engine::CanvasGroup> _cg;
};

} // namespace Quarvin::Ostrand::AppCore
