/*
 * Connects a behaviour's three tick methods to the shared UpdateProvider and disconnects them on
 * destruction.
 */
#include "framework/common/UpdatableBehaviour.h"

#include "framework/common/UpdateProvider.h"

ENGINE_REGISTER(Selvane::Common::UpdatableBehaviour);

namespace Selvane::Common {

void UpdatableBehaviour::OnDestroy() {
    // A tick that was never subscribed is simply not found by the provider, so all three can be
    // dropped unconditionally. A subclass that overrides OnDestroy has to call this one to keep
    // that.
    UnsubscribeUpdate();
    UnsubscribeFixedUpdate();
    UnsubscribeLateUpdate();
}

void UpdatableBehaviour::SubscribeUpdate() {
    // Names the virtual base method, so the call reaches the subclass's override, and the
    // unsubscribing side can build an equal callback.
    UpdateProvider::Instance()->SubscribeUpdate({*this, &UpdatableBehaviour::OnProviderUpdate});
}

void UpdatableBehaviour::SubscribeFixedUpdate() {
    UpdateProvider::Instance()->SubscribeFixedUpdate({*this, &UpdatableBehaviour::OnProviderFixedUpdate});
}

void UpdatableBehaviour::SubscribeLateUpdate() {
    UpdateProvider::Instance()->SubscribeLateUpdate({*this, &UpdatableBehaviour::OnProviderLateUpdate});
}

void UpdatableBehaviour::UnsubscribeUpdate() {
    // Tested first because Instance() would otherwise create a provider just to unsubscribe from
    // it.
    if (UpdateProvider::IsAlive())
        UpdateProvider::Instance()->UnSubscribeUpdate({*this, &UpdatableBehaviour::OnProviderUpdate});
}

void UpdatableBehaviour::UnsubscribeFixedUpdate() {
    if (UpdateProvider::IsAlive())
        UpdateProvider::Instance()->UnSubscribeFixedUpdate(
            {*this, &UpdatableBehaviour::OnProviderFixedUpdate});
}

void UpdatableBehaviour::UnsubscribeLateUpdate() {
    if (UpdateProvider::IsAlive())
        UpdateProvider::Instance()->UnSubscribeLateUpdate({*this, &UpdatableBehaviour::OnProviderLateUpdate});
}

} // namespace Selvane::Common
