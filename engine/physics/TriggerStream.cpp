/*
 * Turns a collider's trigger-enter event and its destruction into one stream: each subscriber gets
 * its own pair of listeners on the collider, and the Disposable it receives removes both by their
 * ids.
 */
#include "engine/physics/TriggerStream.h"

#include "engine/physics/Collider.h"

namespace Engine::Triggers {

Observable<Ref<Collider>> OnTriggerEnterAsObservable(Collider& collider) {
    // The lambda runs at each subscription, perhaps long after this call, so it holds a Ref it can
    // test instead of the reference.
    return Observable<Ref<Collider>>::Create(
        [source = Ref<Collider>(&collider)](Observer<Ref<Collider>> observer) {
            Collider* self = source.TryGet();
            if (!self) {
                observer.OnCompleted();
                return Disposable();
            }
            const ContactEvent::Id contact = self->OnTriggerEnter().Subscribe(
                [observer](Collider& other) { observer.OnNext(Ref<Collider>(&other)); });
            const Listeners::Id gone = self->OnDestroyed().Add([observer] { observer.OnCompleted(); });
            // The collider may be gone by the time the subscriber lets go: then there is nothing to leave.
            return Disposable([source, contact, gone] {
                Collider* self = source.TryGet();
                if (!self) return;
                self->OnTriggerEnter().Unsubscribe(contact);
                self->OnDestroyed().Remove(gone);
            });
        });
}

} // namespace Engine::Triggers
