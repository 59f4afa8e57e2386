#pragma once
// The behaviour singleton through which the info registry is reached. The first Instance() finds
// the T among the active objects of the loaded scenes, or makes one on a new object named with
// T's full name and " (Singleton)" that survives scene loads. Once an instance is destroyed or the
// application quits, Instance() warns and returns null for the rest of the run (one engine
// Runtime: tests start a fresh run with each Runtime).
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/ecs/Singleton.h"

#include <memory>
#include <mutex>

namespace Selvane::Common::InfoSystems::SystemImplementation {

template <class T> class Singleton : public Engine::Behaviour {
    ENGINE_TYPE(Singleton<T>, Engine::Behaviour)
public:
    Singleton() = default;

    // The single T, or null with a warning after shut-down. Keep a Ref, not the pointer.
    static T* Instance() {
        if (ShuttingDown()) {
            Engine::Debug::LogWarning("[Singleton] Instance '" + Engine::FullTypeName<T>() +
                                      "' already destroyed. Returning null.");
            return nullptr;
        }
        if (T* instance = m_Instance.TryGet()) return instance;
        std::lock_guard lock(m_Lock);
        if (!m_Instance) m_Instance = Engine::Ref<T>(FindOrCreate());
        return m_Instance.TryGet();
    }

protected:
    void OnApplicationQuit() override { ShutDown(); }
    void OnDestroy() override { ShutDown(); }

private:
    static T* FindOrCreate() {
        if (T* found = Engine::GameObject::FindObjectOfType<T>()) return found;
        Engine::GameObject* holder = Engine::GameObject::Create(Engine::FullTypeName<T>() + " (Singleton)");
        T* created = holder->AddComponent<T>();
        Engine::Runtime::Current().DontDestroyOnLoad(*holder);
        return created;
    }
    static void ShutDown() {
        m_ShuttingDown = true;
        m_ShutDownRun = Tarnix::Utilities::Detail::CurrentRun();
    }
    // The flag holds for the rest of the run that set it.
    static bool ShuttingDown() {
        if (m_ShuttingDown && m_ShutDownRun.expired()) m_ShuttingDown = false;
        return m_ShuttingDown;
    }

    inline static bool m_ShuttingDown = false;
    inline static std::weak_ptr<const void> m_ShutDownRun;
    inline static std::mutex m_Lock;
    inline static Engine::Ref<T> m_Instance;
};

} // namespace Selvane::Common::InfoSystems::SystemImplementation
