#pragma once
// The studio's event bus by integer codes. Listeners subscribe for everyone (the default
// listeners) or for one scene object; a sender raises a code with an argument packet for everyone
// or at one object, optionally demanding that someone there listens. Listeners of one code run in
// the order they were added, each with its own copy of the packet; a raise in progress reaches the
// listeners that were subscribed when it began. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/studio/Action.h"
#include "framework/studio/EventParams.h"

namespace Quarvin::Utils {

class IBroadcaster {
public:
    virtual ~IBroadcaster() = default;

    // Adds (isSubscribe) or removes the default listener.
    virtual void SetListener(bool isSubscribe, int eventCode, Action<EventParams> listener) = 0;
    // Appends a default listener; adding one twice makes it run twice.
    virtual void AddListener(int eventCode, Action<EventParams> listener) = 0;
    // Appends a listener for raises at `gameObject`.
    virtual void AddListener(Engine::Ref<Engine::GameObject> gameObject, int eventCode,
                             Action<EventParams> listener) = 0;
    // Removes the last occurrence of the default listener.
    virtual void RemoveListener(int eventCode, Action<EventParams> listener) = 0;
    // Removes the last occurrence of the listener for raises at `gameObject`.
    virtual void RemoveListener(Engine::Ref<Engine::GameObject> gameObject, int eventCode,
                                Action<EventParams> listener) = 0;
    // Calls the code's default listeners; none, nothing happens.
    virtual void Invoke(int eventCode, EventParams args) = 0;
    // Calls the code's listeners at the object; with requireReceiver, a miss is reported.
    virtual void Invoke(Engine::Ref<Engine::GameObject> gameObject, int eventCode, bool requireReceiver,
                        EventParams args) = 0;
    // The same at the component's object.
    virtual void Invoke(Engine::Ref<Engine::Component> component, int eventCode, bool requireReceiver,
                        EventParams args) = 0;
    // Drops every listener, default and per object.
    virtual void ClearAndRemoveAllListeners() = 0;
    // Reports each default listener of the code as "Class.Method".
    virtual void PrintListenersFor(int eventCode) = 0;
};

} // namespace Quarvin::Utils
