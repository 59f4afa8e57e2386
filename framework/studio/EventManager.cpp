/*
 * Finds the scene's event manager and raises named events on it. Each raise goes through Firing,
 * which supplies the manager and writes the log line, then through Raise on the table of the
 * matching family.
 */
#include "framework/studio/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

ENGINE_REGISTER(EventManager);

EventManager* EventManager::Instance() {
    if (EventManager* manager = eventManager.TryGet()) return manager;
    EventManager* found = Engine::GameObject::FindObjectOfType<EventManager>();
    if (!found) {
        Engine::Debug::LogError("There needs to be one active EventManager on a game object in the scene.");
        return nullptr;
    }
    // Only a successful search is cached, so a call without a manager searches and reports again
    // next time.
    eventManager = found;
    return found;
}

void EventManager::TriggerEvent(const std::string& eventName) {
    if (EventManager* manager = Firing("", eventName)) manager->Raise(manager->eventDictionary, eventName);
}

void EventManager::TriggerEvent(const std::string& eventName, std::any p) {
    const Engine::Ref<EventManager> manager = Firing("[P] ", eventName);
    if (!manager) return;
    manager->Raise(manager->eventParamDictionary, eventName, p);
    // A listener in the first raise may destroy the manager, so the Ref is tested again before its
    // second table is read.
    if (manager) manager->Raise(manager->eventDictionary, eventName);
}

EventManager* EventManager::Firing(const char* family, const std::string& name) {
    EventManager* manager = Instance();
    if (manager && name != "ResourceGenerated") manager->Write(family, "Firing ", name);
    return manager;
}

void EventManager::Write(const char* family, const char* what, const std::string& name) const {
    if (EnableLogging) Engine::Debug::LogError(family + std::string(what) + name);
}
