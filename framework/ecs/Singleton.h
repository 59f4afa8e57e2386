#pragma once
// The lazily created scene singleton under the framework's registries, one implementation under
// two names: Tarnix::Utilities::Singleton<T> (the entity, system and manager registries) and the
// info systems' Singleton<T> (the info registry), which differ only in the name of the object
// they make. The first Instance() finds the T in the loaded scenes or creates one on a new object
// that survives scene loads. Once an instance of T is destroyed or the application quits,
// Instance() warns and returns null for the rest of the run, so that whatever leaves a registry
// at shut-down can tell it is gone. A run is one engine Runtime: tests start a fresh run with
// each Runtime.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "framework/ecs/Fwd.h"

#include <memory>
#include <mutex>
#include <string>

namespace Tarnix::Utilities {

namespace Detail {
// A token that lives exactly as long as the running engine; null when none runs.
std::shared_ptr<const void> CurrentRun();
// The first active component of the class in the loaded scenes, or else one on a new object of
// that name which survives scene loads.
Engine::Component* FindOrCreate(const Engine::TypeInfo& type, std::string holderName);
// "[Singleton] Instance '<full name>' already destroyed. Returning null." on the engine's log.
void WarnGone(const std::string& fullName);

// The object made for the registries is named after T's short name.
struct HolderNamedShort {
    template <class T> static std::string For() { return Engine::ShortTypeName<T>(); }
};
} // namespace Detail

template <class T, class HolderName> class SceneSingleton : public Engine::Behaviour {
    ENGINE_TYPE(SceneSingleton, Engine::Behaviour)
public:
    SceneSingleton() = default;

    // The single T, or null (with a warning) once it has been destroyed or the application quits.
    // The pointer lives no longer than the calling code's turn; keep a Ref.
    static T* Instance() {
        if (ShuttingDown()) {
            Detail::WarnGone(Engine::FullTypeName<T>());
            return nullptr;
        }
        if (T* instance = m_Instance.TryGet()) return instance;
        std::lock_guard lock(m_Lock);
        if (!m_Instance)
            m_Instance =
                static_cast<T*>(Detail::FindOrCreate(T::StaticType(), HolderName::template For<T>()));
        return m_Instance.TryGet();
    }

protected:
    void OnApplicationQuit() override { ShutDown(); }
    void OnDestroy() override { ShutDown(); }

private:
    static void ShutDown() {
        m_ShuttingDown = true;
        m_ShutDownRun = Detail::CurrentRun();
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

} // namespace Tarnix::Utilities
