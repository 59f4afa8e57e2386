#pragma once
// Where levels are loaded, as the game scene says: true loads them before each round (at start-up
// and when the next round is opened), false inside each round's launch. Copied to the static
// LoadLevelInMenu when the scene's object is created.
#include "engine/core/Component.h"

namespace Quarvin::Ostrand::AppCore {

class AppParameters final : public Engine::Behaviour {
    ENGINE_TYPE(AppParameters, Engine::Behaviour)
public:
    AppParameters() = default;
    static void Describe(Engine::TypeBuilder<AppParameters>& type) {
        type.Field("_loadLevelInMenu", &AppParameters::_loadLevelInMenu);
    }

    inline static bool LoadLevelInMenu = false;

protected:
    void Awake() override { LoadLevelInMenu = _loadLevelInMenu; }

private:
    bool _loadLevelInMenu = false;
};

} // namespace Quarvin::Ostrand::AppCore
