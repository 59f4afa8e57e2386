/*
 * Turns a controller class into a spawned object by using its short name as the prefab name in the
 * pool. Both public creators go through CreateObject, which looks the template up before spawning,
 * so an unknown class gives a logged error and null.
 */
#include "gui/GuiFactory.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/pool/SpawnPools.h"
#include "gui/Modal.h"

namespace Quarvin::Gui {

namespace {
constexpr const char* PoolName = "GuiPool";
} // namespace

GuiFactory::GuiFactory() : _spawnPool(Engine::SpawnPools::Find(PoolName)) {
    if (!_spawnPool) throw Engine::InvalidOperationException("There is no spawn pool named GuiPool");
}

const Engine::GameObject* GuiFactory::FindTemplate(const Engine::TypeInfo& guiType) const {
    const Engine::GameObject* prefab = _spawnPool->FindPrefab(guiType.shortName);
    if (!prefab) Engine::Debug::LogErrorFormat("No such gui in GuiPool: {0}", guiType.fullName);
    return prefab;
}

// Calls that pass a TypeInfo reach an override of this method; the template form in the header
// goes straight to CreateObject.
Engine::GameObject* GuiFactory::CreateGuiObject(const Engine::TypeInfo& guiType) {
    return CreateObject(guiType);
}

Engine::GameObject* GuiFactory::CreateModalObject() {
    return CreateObject(Modal::StaticType());
}

Engine::GameObject* GuiFactory::CreateObject(const Engine::TypeInfo& guiType) {
    if (!FindTemplate(guiType)) return nullptr;
    return &_spawnPool->Spawn(guiType.shortName)->gameObject();
}

} // namespace Quarvin::Gui
