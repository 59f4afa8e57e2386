#pragma once
// The process-wide IBroadcaster, made on first use and kept to the end of the process. Per-object
// listeners are filed under the object's instance id (never reused), and an object's entry goes
// only when its last listener is removed or everything is cleared, not when the object is
// destroyed: a raise at a destroyed object is refused. Every report goes through the studio
// logger as an error.
#include "framework/studio/IBroadcaster.h"

#include <map>
#include <memory>
#include <unordered_map>

namespace Quarvin::Utils {

class Broadcaster final : public IBroadcaster {
public:
    // The listeners of one code. An empty event does nothing when raised.
    class InternalEvent {
    public:
        InternalEvent() = default;
        explicit InternalEvent(Action<EventParams> listener) : m_Event(std::move(listener)) {}

        // Listeners added and not removed.
        int ListenerCount() const { return m_Event.Count(); }
        bool IsEmpty() const { return ListenerCount() == 0; }
        void AddListener(const Action<EventParams>& listener) { m_Event += listener; }
        // Removes the last occurrence of the listener.
        void RemoveListener(const Action<EventParams>& listener) { m_Event -= listener; }
        void RemoveAllListeners() { m_Event = {}; }
        // Calls the listeners in the order they were added, each with its own copy of args.
        void Invoke(const EventParams& args) const { m_Event.Invoke(args); }
        // Reports each listener as "Class.Method".
        void PrintListeners() const;

    private:
        Action<EventParams> m_Event;
    };

    // Events by code; a code whose last listener goes is dropped.
    class InternalEventCollection {
    public:
        void AddListener(int code, const Action<EventParams>& listener);
        // Calls the code's listeners; false when the code has none.
        bool Invoke(int code, const EventParams& args) const;
        void RemoveListener(int code, const Action<EventParams>& listener);
        // Reports the code's listeners, or that it has none.
        void PrintListenersFor(int code) const;
        void Clear();
        bool IsEmpty() const { return m_Events.empty(); }
        auto begin() const { return m_Events.begin(); }
        auto end() const { return m_Events.end(); }

    private:
        std::map<int, InternalEvent> m_Events;
    };

    static Broadcaster& Instance();

    void SetListener(bool isSubscribe, int eventCode, Action<EventParams> listener) override;
    void AddListener(int eventCode, Action<EventParams> listener) override;
    void AddListener(Engine::Ref<Engine::GameObject> gameObject, int eventCode,
                     Action<EventParams> listener) override;
    void RemoveListener(int eventCode, Action<EventParams> listener) override;
    void RemoveListener(Engine::Ref<Engine::GameObject> gameObject, int eventCode,
                        Action<EventParams> listener) override;
    void Invoke(int eventCode, EventParams args) override;
    void Invoke(Engine::Ref<Engine::GameObject> gameObject, int eventCode, bool requireReceiver,
                EventParams args) override;
    void Invoke(Engine::Ref<Engine::Component> component, int eventCode, bool requireReceiver,
                EventParams args) override;
    void ClearAndRemoveAllListeners() override;
    void PrintListenersFor(int eventCode) override;

private:
    Broadcaster() = default;

    inline static std::unique_ptr<Broadcaster> _instance;
    InternalEventCollection m_DefaultEventCollection;
    std::unordered_map<int, InternalEventCollection> m_GameObjectEventCollection;
};

} // namespace Quarvin::Utils
