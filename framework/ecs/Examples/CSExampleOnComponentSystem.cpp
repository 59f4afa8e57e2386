/*
 * Starts a 5 second timer for each arriving component and, on request, logs the served ones at
 * every update.
 */
#include "framework/ecs/Examples/CSExampleOnComponentSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rx/Observable.h"

ENGINE_REGISTER(Tarnix::Examples::Systems::CSExampleOnComponentSystem);

namespace Tarnix::Examples::Systems {

using Tarnix::Examples::Components::CExampleComponent1;

void CSExampleOnComponentSystem::OnComponentRegistered(CExampleComponent1& component) {
    // The timer holds a handle, so a component destroyed before it fires is skipped by TryGet.
    const Engine::Ref<CExampleComponent1> registered(&component);
    const Engine::Disposable timer = Engine::Observable<>::Timer(5.0).Subscribe([registered] {
        if (CExampleComponent1* arrived = registered.TryGet())
            Engine::Debug::Log("[CSExampleOnComponentSystem]: " + arrived->gameObject().Name() +
                               " was registered 5 second ago");
    });
    // The same subscription goes into both composites, so whichever is cleared first cancels it: a
    // component disabled after 3 seconds logs nothing.
    timer.AddTo(component.LifetimeDisposables);
    timer.AddTo(LifetimeDisposables);
}

void CSExampleOnComponentSystem::OnSystemUpdate() {
    if (!LogUpdateMessages) return;
    // The handle of a destroyed component can still be in the set, hence the check.
    for (const Engine::Ref<CExampleComponent1>& component : AffectedComponents())
        if (component)
            Engine::Debug::Log("[CSExampleOnComponentSystem]: " + component->gameObject().Name() + " update");
}

} // namespace Tarnix::Examples::Systems
