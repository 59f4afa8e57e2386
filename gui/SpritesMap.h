#pragma once
// Sprites by name, as content lists them. A name that is not there is reported on the engine's
// log as a warning ("No sprite with key: " and the name) and answered with null.
#include "gui/SpriteData.h"

#include <string>
#include <vector>

namespace Quarvin::UI {

class SpritesMap {
    ENGINE_RECORD(SpritesMap)
public:
    static void Describe(Engine::TypeBuilder<SpritesMap>& type);

    // The sprite of the first entry with that exact name.
    Engine::Sprite* GetSprite(const std::string& id) const;
    Engine::Sprite* operator[](const std::string& key) const { return GetSprite(key); }

private:
    std::vector<SpriteData> _spritesMap;
    bool _foldout = false; // how the editor shows the list
};

} // namespace Quarvin::UI
