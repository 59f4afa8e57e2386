#pragma once
// Switches heavy things on only from a minimum engine quality level (by index: 0 Low to 3 Ultra):
// a behaviour, enabled iff the level is at least _minQualityIndex, and objects, active iff it is.
// It applies the rule when it starts and after every quality change while it is enabled (it finds
// the quality manager through the CQM contract, waiting for it without a time-out).
#include "app/GameGraphics/CQM.h"
#include "app/GameGraphics/IQualityManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Disposable.h"

#include <memory>
#include <vector>

class QualityDependent final : public Engine::Behaviour {
    ENGINE_TYPE(QualityDependent, Engine::Behaviour)
public:
    QualityDependent() = default;
    ~QualityDependent() override;
    static void Describe(Engine::TypeBuilder<QualityDependent>& type) {
        type.Field("_minQualityIndex", &QualityDependent::_minQualityIndex)
            .Field("_heavyScript", &QualityDependent::_heavyScript)
            .Field("_heavyObjects", &QualityDependent::_heavyObjects);
    }

    // Applies the minimum-level rule now.
    void Setup();

    Quarvin::GameGraphics::IQualityManager* qualityManager = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Setup(); }

private:
    void StopListening();

    int _minQualityIndex = 2;
    Engine::Ref<Engine::Behaviour> _heavyScript;
    std::vector<Engine::Ref<Engine::GameObject>> _heavyObjects;

    std::shared_ptr<Quarvin::GameGraphics::CQM> _cqm;
    Engine::Disposable _waitingForQuality;
    Engine::Listeners::Id _listener = 0;
};
