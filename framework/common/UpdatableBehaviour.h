#pragma once
// The base of behaviours ticked by the update provider instead of by the engine. A subclass
// subscribes the ticks it wants (which makes the provider on first use); its destruction
// unsubscribes all three. Disabling it does not unsubscribe it. Unsubscribing while the provider
// is gone or the application quits is skipped and never makes a provider.
#include "engine/core/Component.h"

namespace Selvane::Common {

class UpdatableBehaviour : public Engine::Behaviour {
    ENGINE_TYPE(UpdatableBehaviour, Engine::Behaviour)
protected:
    UpdatableBehaviour() = default;

    // The provider's per-frame tick with the frame's scaled delta time, physics step and late frame.
    virtual void OnProviderUpdate(float dt) = 0;
    virtual void OnProviderFixedUpdate() = 0;
    virtual void OnProviderLateUpdate() = 0;
    // Unsubscribes the three ticks.
    void OnDestroy() override;

    void SubscribeUpdate();
    void SubscribeFixedUpdate();
    void SubscribeLateUpdate();
    void UnsubscribeUpdate();
    void UnsubscribeFixedUpdate();
    void UnsubscribeLateUpdate();
};

} // namespace Selvane::Common
