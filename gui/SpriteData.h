#pragma once
// A named sprite of a SpritesMap.
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace Quarvin::UI {

class SpriteData {
    ENGINE_RECORD(SpriteData)
public:
    static void Describe(Engine::TypeBuilder<SpriteData>& type);

    std::string Id;
    Engine::Ref<Engine::Sprite> Sprite;
};

} // namespace Quarvin::UI
