#pragma once
// The base of settings assets that exist once (CheatFoldouts : ScriptableSingleton<CheatFoldouts>).
// Instance() loads the asset named after T's short class name from the resources root; without
// one it warns through the silent studio logger, makes an instance with T's defaults in memory
// (never saved) and calls its OnCreate once. Later calls give the same instance.
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/core/TypeName.h"
#include "framework/studio/QuarvinLog.h"

#include <memory>
#include <string>

template <class T> class ScriptableSingleton : public Engine::ScriptableObject {
    ENGINE_TYPE(ScriptableSingleton<T>, Engine::ScriptableObject)
public:
    static T* Instance() {
        if (!cachedInstance) cachedInstance = Engine::Ref<T>(Engine::Resources::Load<T>(ResourcePath()));
        if (!cachedInstance) {
            Quarvin::Utils::QuarvinLog::LogWarning("No instance of " + FileName() +
                                                   " found, using default values");
            s_madeInMemory = std::make_unique<T>();
            cachedInstance = Engine::Ref<T>(s_madeInMemory.get());
            static_cast<ScriptableSingleton&>(*s_madeInMemory).OnCreate();
        }
        return cachedInstance.TryGet();
    }

protected:
    ScriptableSingleton() = default;
    // Runs when the instance had to be made with default values; empty in the base.
    virtual void OnCreate() {}

private:
    static const std::string& FileName() { return Engine::ShortTypeName<T>(); }
    static const std::string& ResourcePath() { return FileName(); }

    inline static Engine::Ref<T> cachedInstance;
    // Owns the instance made with defaults.
    inline static std::unique_ptr<T> s_madeInMemory;
};
