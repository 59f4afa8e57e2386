/*
 * Routes raises by event code to listeners, in one global collection and in one collection per
 * game object. Both kinds are the same class, so the public methods only pick the collection, and
 * the lookup by code happens inside it. Emptied events and emptied per-object collections are
 * erased as listeners leave, which lets a failed lookup stand for "nobody listens". The global and
 * per-object tables never feed each other: a raise on an object does not reach global listeners,
 * nor the reverse.
 */
#include "framework/studio/Broadcaster.h"

#include "framework/studio/QuarvinLog.h"

namespace Quarvin::Utils {

// Listeners may add and remove listeners, and so drop the very event or collection being raised:
// a raise works on its event's listener list as it was when it began and touches nothing after.

void Broadcaster::InternalEvent::PrintListeners() const {
    for (const Action<EventParams>& listener : m_Event.GetInvocationList())
        QuarvinLog::LogErrorFormat("{0}.{1}", listener.DeclaringType(), listener.MethodName());
}

void Broadcaster::InternalEventCollection::AddListener(int code, const Action<EventParams>& listener) {
    // try_emplace builds the event with the listener already in it, so only an existing event
    // needs the separate add. For a new code 7 the count becomes 1 here; a second add finds
    // created false and makes it 2. Adding in both cases would enter the first listener twice.
    const auto [event, created] = m_Events.try_emplace(code, listener);
    if (!created) event->second.AddListener(listener);
}

bool Broadcaster::InternalEventCollection::Invoke(int code, const EventParams& args) const {
    const auto found = m_Events.find(code);
    if (found == m_Events.end()) return false;
    found->second.Invoke(args);
    // True means the code had an event when the raise began, even if its listeners have since
    // removed themselves. The iterator may be dangling by now, so it must not be used here.
    return true;
}

void Broadcaster::InternalEventCollection::RemoveListener(int code, const Action<EventParams>& listener) {
    const auto found = m_Events.find(code);
    if (found == m_Events.end()) return;
    found->second.RemoveListener(listener);
    // Dropping the emptied event keeps Invoke returning false for this code and lets IsEmpty of
    // the collection turn true.
    if (found->second.IsEmpty()) m_Events.erase(found);
}

void Broadcaster::InternalEventCollection::PrintListenersFor(int code) const {
    const auto found = m_Events.find(code);
    if (found == m_Events.end())
        return QuarvinLog::LogErrorFormat("No listeners for event with code {0}", code);
    found->second.PrintListeners();
}

void Broadcaster::InternalEventCollection::Clear() {
    for (auto& [code, event] : m_Events)
        event.RemoveAllListeners();
    m_Events.clear();
}

Broadcaster& Broadcaster::Instance() {
    // The constructor is private, so make_unique could not reach it.
    if (!_instance) _instance.reset(new Broadcaster());
    return *_instance;
}

void Broadcaster::SetListener(bool isSubscribe, int eventCode, Action<EventParams> listener) {
    if (isSubscribe)
        AddListener(eventCode, std::move(listener));
    else
        RemoveListener(eventCode, std::move(listener));
}

void Broadcaster::AddListener(int eventCode, Action<EventParams> listener) {
    m_DefaultEventCollection.AddListener(eventCode, listener);
}

void Broadcaster::AddListener(Engine::Ref<Engine::GameObject> gameObject, int eventCode,
                              Action<EventParams> listener) {
    if (!gameObject) return QuarvinLog::LogError("Trying to add listener, but target game object in null");
    // The index operator creates the object's collection on its first listener. Removing and
    // raising use find instead, so they leave no empty entries behind.
    m_GameObjectEventCollection[gameObject->GetInstanceID()].AddListener(eventCode, listener);
}

void Broadcaster::RemoveListener(int eventCode, Action<EventParams> listener) {
    m_DefaultEventCollection.RemoveListener(eventCode, listener);
}

void Broadcaster::RemoveListener(Engine::Ref<Engine::GameObject> gameObject, int eventCode,
                                 Action<EventParams> listener) {
    if (!gameObject) return QuarvinLog::LogError("Trying to remove listener, but target game object in null");
    const auto found = m_GameObjectEventCollection.find(gameObject->GetInstanceID());
    if (found == m_GameObjectEventCollection.end()) return;
    found->second.RemoveListener(eventCode, listener);
    // Removing the last listener of the last code takes the object's entry with it, so the next
    // raise on that object ends in the "not registered" branch.
    if (found->second.IsEmpty()) m_GameObjectEventCollection.erase(found);
}

void Broadcaster::Invoke(int eventCode, EventParams args) {
    // The result is dropped: a global raise that nobody hears is silent, as there is no
    // requireReceiver here.
    m_DefaultEventCollection.Invoke(eventCode, args);
}

void Broadcaster::Invoke(Engine::Ref<Engine::GameObject> gameObject, int eventCode, bool requireReceiver,
                         EventParams args) {
    if (!gameObject) return QuarvinLog::LogError("Target game object is null");
    const auto found = m_GameObjectEventCollection.find(gameObject->GetInstanceID());
    if (found == m_GameObjectEventCollection.end()) {
        if (requireReceiver)
            QuarvinLog::LogErrorFormat("Target game object {0} doesn't registered", gameObject->Name());
        return;
    }
    // Nothing below touches the object unless nobody answered, so listeners may destroy it.
    if (!found->second.Invoke(eventCode, args) && requireReceiver)
        QuarvinLog::LogErrorFormat(
            "Unable to find any event with code {0} that is registered for game object {1}", eventCode,
            gameObject->Name());
}

void Broadcaster::Invoke(Engine::Ref<Engine::Component> component, int eventCode, bool requireReceiver,
                         EventParams args) {
    if (!component) return QuarvinLog::LogError("Target component is null");
    // Listeners are filed by game object only, so raising on any component of an object reaches
    // the same listeners. The null check has to come first because the component is dereferenced
    // here.
    Invoke(Engine::Ref<Engine::GameObject>(&component->gameObject()), eventCode, requireReceiver,
           std::move(args));
}

void Broadcaster::ClearAndRemoveAllListeners() {
    m_DefaultEventCollection.Clear();
    for (auto& [id, collection] : m_GameObjectEventCollection)
        collection.Clear();
    m_GameObjectEventCollection.clear();
}

void Broadcaster::PrintListenersFor(int eventCode) {
    // Covers global listeners only; those registered on game objects are not listed.
    m_DefaultEventCollection.PrintListenersFor(eventCode);
}

} // namespace Quarvin::Utils
