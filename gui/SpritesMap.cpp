/*
 * Looks sprites up by walking the list from the front, so the cost of a lookup grows with the
 * list.
 */
#include "gui/SpritesMap.h"

#include "engine/core/Log.h"

ENGINE_REGISTER(Quarvin::UI::SpriteData);
ENGINE_REGISTER(Quarvin::UI::SpritesMap);

namespace Quarvin::UI {

void SpriteData::Describe(Engine::TypeBuilder<SpriteData>& type) {
    type.Field("Id", &SpriteData::Id).Field("Sprite", &SpriteData::Sprite);
}

void SpritesMap::Describe(Engine::TypeBuilder<SpritesMap>& type) {
    type.Field("_spritesMap", &SpritesMap::_spritesMap).Field("_foldout", &SpritesMap::_foldout);
}

Engine::Sprite* SpritesMap::GetSprite(const std::string& id) const {
    // A matching entry without a sprite answers null with no warning, and the search does not go
    // on to a later entry of the same name.
    for (const SpriteData& entry : _spritesMap)
        if (entry.Id == id) return entry.Sprite.TryGet();
    Engine::Debug::LogWarningFormat("No sprite with key: {0}", id);
    return nullptr;
}

} // namespace Quarvin::UI
