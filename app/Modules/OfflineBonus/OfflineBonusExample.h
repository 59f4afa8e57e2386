#pragma once
// How a game asks for its offline bonus: on its first frame and each time it comes back from the
// background, a bonus for 10000 s away at 3.275 a second, logged as "GENERATED BONUS: " + bonus.
// Without the contract yet it warns "GenerateBonus controller not initialized.".
#include "app/Modules/OfflineBonus/COfflineBonusX.h"
#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"

#include <memory>

namespace Selvane::Common::Modules::OfflineBonus {

class OfflineBonusExample final : public Engine::Behaviour {
    ENGINE_TYPE(OfflineBonusExample, Engine::Behaviour)
public:
    OfflineBonusExample() = default;

protected:
    void OnEnable() override;
    void OnDisable() override { _waiting.Dispose(); }
    void Start() override { GenerateBonus(); }
    void OnApplicationPause(bool pause) override;

private:
    void GenerateBonus();
    void OnGeneratedBonus(float bonus);

    std::shared_ptr<COfflineBonusX> _offlineBonus;
    Engine::Disposable _waiting;
};

} // namespace Selvane::Common::Modules::OfflineBonus
