#pragma once
// The attribution service's settings, held for the module that would start its client: the
// tokens per platform (content fills them), a switch to leave it off, the environment and the log
// level. Nothing runs: the service is never called.
#include "app/Modules/Networking/CustomControllers/PlatformTokenData.h"
#include "app/Modules/Networking/CustomControllers/SCAdjustEnvironment.h"
#include "app/Modules/Networking/CustomControllers/SCAdjustLogLevel.h"
#include "engine/core/Component.h"

namespace Selvane::Common::Modules::Networking::CustomControllers {

class AdjustManualController final : public Engine::Behaviour {
    ENGINE_TYPE(AdjustManualController, Engine::Behaviour)
public:
    AdjustManualController() = default;
    static void Describe(Engine::TypeBuilder<AdjustManualController>& type) {
        type.Field("_iosTokenData", &AdjustManualController::_iosTokenData)
            .Field("_androidTokenData", &AdjustManualController::_androidTokenData)
            .Field("_disableLogic", &AdjustManualController::_disableLogic)
            .Field("_environment", &AdjustManualController::_environment)
            .Field("_logLevel", &AdjustManualController::_logLevel);
    }

    bool _disableLogic = false;

private:
    PlatformTokenData _iosTokenData;
    PlatformTokenData _androidTokenData;
    SCAdjustEnvironment _environment = SCAdjustEnvironment::Sandbox;
    SCAdjustLogLevel _logLevel{};
};

} // namespace Selvane::Common::Modules::Networking::CustomControllers
