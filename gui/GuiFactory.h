#pragma once
// Spawns the stack's controllers and backdrop from the spawn pool "GuiPool", choosing the template
// by the short name of the class (the text after the last dot of its full name): "GameScreen" for
// the game screen, "Modal" for the backdrop. The pool is looked up once, when the factory is made;
// without it construction throws InvalidOperationException.
#include "engine/core/GameObject.h"
#include "engine/core/Types.h"
#include "engine/pool/SpawnPool.h"

#include <unordered_map>

namespace Quarvin::Gui {

class GuiFactory {
public:
    GuiFactory();
    virtual ~GuiFactory() = default;

    // The template for the class, or null after the error "No such gui in GuiPool: {0}" (the full
    // class name) on the engine's log.
    const Engine::GameObject* FindTemplate(const Engine::TypeInfo& guiType) const;
    template <class T> Engine::GameObject* CreateGuiObject() { return CreateObject(T::StaticType()); }
    // A copy of the class's template, active under the pool, or null as FindTemplate.
    virtual Engine::GameObject* CreateGuiObject(const Engine::TypeInfo& guiType);
    // A copy of the "Modal" template, or null.
    virtual Engine::GameObject* CreateModalObject();
    const Engine::SpawnPool& Pool() const { return *_spawnPool; }

private:
    Engine::GameObject* CreateObject(const Engine::TypeInfo& guiType);

    // Copies kept by class for reuse; nothing fills it yet.
    std::unordered_map<const Engine::TypeInfo*, Engine::Ref<Engine::GameObject>> _reusingObjects;
    Engine::Ref<Engine::SpawnPool> _spawnPool;
};

} // namespace Quarvin::Gui
