#pragma once
// One marker of the lobby's level strip: exactly one of its state objects shows (0 a level already
// passed in the group, 1 the current level, 2 one still to come) and every number label shows the
// level number as the player counts it.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Quarvin::Ostrand::Gui {

class LevelToggle final : public Engine::Behaviour {
    ENGINE_TYPE(LevelToggle, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<LevelToggle>& type);

    LevelToggle() = default;

    void Init(int lvlNum, int state);

    std::vector<Engine::Ref<Engine::GameObject>> states;
    std::vector<Engine::Ref<Engine::Text>> levelNum;
};

} // namespace Quarvin::Ostrand::Gui
