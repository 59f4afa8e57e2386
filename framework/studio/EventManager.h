#pragma once
// The simpler event bus, keyed by name, on one scene object. Five families of listeners keep
// separate tables: without arguments, with one object (std::any), and with one, two or three typed
// arguments. Raising with an object also calls the name's listeners without arguments; raising with
// one typed argument also calls its object listeners (with the argument as an object). Typed
// listeners hear a raise only with exactly their argument types, and one name takes listeners of
// one set of types per family. With EnableLogging, subscriptions and raises are written to the
// engine's log as errors ("ResourceGenerated" raises excepted).
// Rules: the static calls need an active EventManager in the loaded scenes; without one, Instance
// reports it and the call does nothing. StopListening never looks for one, so it is safe at shut-down.
#include "engine/core/Component.h"
#include "framework/studio/Action.h"

#include <any>
#include <map>
#include <stdexcept>
#include <string>

class EventManager final : public Engine::Behaviour {
    ENGINE_TYPE(EventManager, Engine::Behaviour)
public:
    template <class... A> using Listener = Quarvin::Utils::Action<A...>;

    EventManager() = default;
    static void Describe(Engine::TypeBuilder<EventManager>& type) {
        type.Field("EnableLogging", &EventManager::EnableLogging);
    }

    bool EnableLogging = false;

    // The manager in use: the first active one of the loaded scenes, kept once found; null (and an
    // error in the engine's log) when there is none.
    static EventManager* Instance();

    // ---- Subscribing: the listener joins the name's listeners of its family.
    static void StartListening(const std::string& eventName, Listener<> listener) {
        Listen(&EventManager::eventDictionary, "", eventName, std::move(listener));
    }
    static void StartListening(const std::string& eventName, Listener<std::any> listener) {
        Listen(&EventManager::eventParamDictionary, "[P] ", eventName, std::move(listener));
    }
    template <class T> static void StartListening(const std::string& eventName, Listener<T> listener) {
        Listen(&EventManager::oneParamDictionary, "[T] ", eventName, std::move(listener));
    }
    template <class T, class U>
    static void StartListening(const std::string& eventName, Listener<T, U> listener) {
        Listen(&EventManager::twoParamDictionary, "[T,U] ", eventName, std::move(listener));
    }
    template <class T, class U, class V>
    static void StartListening(const std::string& eventName, Listener<T, U, V> listener) {
        Listen(&EventManager::threeParamDictionary, "[T,U,V] ", eventName, std::move(listener));
    }

    // ---- Unsubscribing: the last occurrence of the listener leaves; nothing without a manager.
    static void StopListening(const std::string& eventName, Listener<> listener) {
        Unlisten(&EventManager::eventDictionary, "", eventName, std::move(listener));
    }
    static void StopListening(const std::string& eventName, Listener<std::any> listener) {
        Unlisten(&EventManager::eventParamDictionary, "[P] ", eventName, std::move(listener));
    }
    template <class T> static void StopListening(const std::string& eventName, Listener<T> listener) {
        Unlisten(&EventManager::oneParamDictionary, "[T] ", eventName, std::move(listener));
    }
    template <class T, class U>
    static void StopListening(const std::string& eventName, Listener<T, U> listener) {
        Unlisten(&EventManager::twoParamDictionary, "[T,U] ", eventName, std::move(listener));
    }
    template <class T, class U, class V>
    static void StopListening(const std::string& eventName, Listener<T, U, V> listener) {
        Unlisten(&EventManager::threeParamDictionary, "[T,U,V] ", eventName, std::move(listener));
    }

    // ---- Raising
    static void TriggerEvent(const std::string& eventName);
    // The object listeners with p, then the listeners without arguments.
    static void TriggerEvent(const std::string& eventName, std::any p);
    // The one-argument listeners of type T with p, then the object listeners with p.
    template <class T> static void TriggerEvent(const std::string& eventName, T p) {
        const Engine::Ref<EventManager> manager = Firing("[T] ", eventName);
        if (!manager) return;
        manager->Raise(manager->oneParamDictionary, eventName, p);
        if (manager) manager->Raise<std::any>(manager->eventParamDictionary, eventName, std::any(p));
    }
    template <class T, class U> static void TriggerEvent(const std::string& eventName, T p1, U p2) {
        if (EventManager* manager = Firing("[T,U] ", eventName))
            manager->Raise(manager->twoParamDictionary, eventName, p1, p2);
    }
    template <class T, class U, class V>
    static void TriggerEvent(const std::string& eventName, T p1, U p2, V p3) {
        if (EventManager* manager = Firing("[T,U,V] ", eventName))
            manager->Raise(manager->threeParamDictionary, eventName, p1, p2, p3);
    }

private:
    // Name -> the name's listeners, a Listener of the family's argument types.
    using Table = std::map<std::string, std::any>;

    template <class... A>
    static void Listen(Table EventManager::*table, const char* family, const std::string& name,
                       Listener<A...> listener) {
        EventManager* manager = Instance();
        if (!manager) return;
        manager->Write(family, "Subscribed to ", name);
        auto [entry, created] = (manager->*table).try_emplace(name, listener);
        if (created) return;
        auto* listeners = std::any_cast<Listener<A...>>(&entry->second);
        if (!listeners)
            throw std::invalid_argument("Event " + name + " already has listeners of other argument types");
        *listeners += listener;
    }
    template <class... A>
    static void Unlisten(Table EventManager::*table, const char* family, const std::string& name,
                         Listener<A...> listener) {
        EventManager* manager = eventManager.TryGet();
        if (!manager) return;
        manager->Write(family, "Unsubscribed from ", name);
        const auto entry = (manager->*table).find(name);
        if (entry == (manager->*table).end()) return;
        if (auto* listeners = std::any_cast<Listener<A...>>(&entry->second)) *listeners -= listener;
    }
    // The manager to raise on, after the firing line; null when there is none.
    static EventManager* Firing(const char* family, const std::string& name);
    template <class... A> void Raise(const Table& table, const std::string& name, A... args) const {
        const auto entry = table.find(name);
        if (entry == table.end()) return;
        if (const auto* listeners = std::any_cast<Listener<A...>>(&entry->second)) {
            const Listener<A...> raised = *listeners; // a listener may change the table
            raised.Invoke(args...);
        }
    }
    void Write(const char* family, const char* what, const std::string& name) const;

    Table eventDictionary;
    Table eventParamDictionary;
    Table oneParamDictionary;
    Table twoParamDictionary;
    Table threeParamDictionary;
    inline static Engine::Ref<EventManager> eventManager;
};
