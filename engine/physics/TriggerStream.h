#pragma once
// A collider's trigger-enter contacts as a reactive stream of the other collider.
// - Cold: each subscription joins the collider's contact event and leaves it when disposed.
// - The stream completes when the collider is destroyed; a collider already gone gives a stream
//   that completes at once.
// - Disposing is always safe: twice, from inside a contact, after the collider is gone.
// Contacts are raised by the physics step only (see ContactEvent.h for what a handler may do).
#include "engine/core/Object.h"
#include "engine/physics/Fwd.h"
#include "engine/rx/Observable.h"

namespace Engine::Triggers {

Observable<Ref<Collider>> OnTriggerEnterAsObservable(Collider& collider);

} // namespace Engine::Triggers
