/*
 * Applies a minimum-level rule to heavy content: Start runs Setup once, and a listener added
 * through the quality contract runs it after each change.
 */
#include "app/GameGraphics/QualityDependent.h"

#include "engine/assets/Serialization.h"
#include "engine/render/QualitySettings.h"
#include "framework/common/Modules.h"

ENGINE_REGISTER(QualityDependent);
ENGINE_SERIALIZABLE(Engine::Ref<Engine::Behaviour>);

QualityDependent::~QualityDependent() {
    StopListening();
}

// Listening only while enabled: enabling again adds the rule once, not once more each time.
void QualityDependent::OnEnable() {
    _waitingForQuality =
        Selvane::Common::Modules::Modules::All.ResolveAsync<Quarvin::GameGraphics::CQM>().Subscribe(
            [this](const std::shared_ptr<Quarvin::GameGraphics::CQM>& cqm) {
                _cqm = cqm;
                qualityManager = cqm->QualityManager.Value();
                if (qualityManager) _listener = qualityManager->OnQualityChanged().Add([this] { Setup(); });
            });
}

void QualityDependent::OnDisable() {
    // The wait ends first, so a contract arriving later cannot add a listener to a disabled
    // object.
    _waitingForQuality.Dispose();
    StopListening();
}

// A manager that has gone took its listeners with it.
void QualityDependent::StopListening() {
    if (_listener && qualityManager && _cqm && _cqm->QualityManager.Value() == qualityManager)
        qualityManager->OnQualityChanged().Remove(_listener);
    // Zero means no listener, so the destructor does nothing more after OnDisable.
    _listener = 0;
}

// Reads the engine's level, which the manager selects before it tells its listeners. With the
// default minimum of 2, level 1 switches everything off and 2 or 3 on; unset references are
// skipped.
void QualityDependent::Setup() {
    const bool heavy = Engine::QualitySettings::GetQualityLevel() >= _minQualityIndex;
    if (_heavyScript) _heavyScript->enabled(heavy);
    for (const Engine::Ref<Engine::GameObject>& heavyObject : _heavyObjects)
        if (heavyObject) heavyObject->SetActive(heavy);
}
