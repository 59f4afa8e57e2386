/*
 * Switches a marker's objects and labels in one call, skipping empty slots in either list.
 */
#include "ui/LevelToggle.h"

#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"

#include <string>

ENGINE_SERIALIZABLE(std::vector<Engine::Ref<Engine::GameObject>>, std::vector<Engine::Ref<Engine::Text>>);
ENGINE_REGISTER(Quarvin::Ostrand::Gui::LevelToggle);

namespace Quarvin::Ostrand::Gui {

void LevelToggle::Describe(Engine::TypeBuilder<LevelToggle>& type) {
    type.Field("states", &LevelToggle::states).Field("levelNum", &LevelToggle::levelNum);
}

void LevelToggle::Init(int lvlNum, int state) {
    // The index in the list is the state's number: state 1 shows the second object and hides the
    // others, and a number outside the list hides them all.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i]) states[i]->SetActive(static_cast<int>(i) == state);
    const std::string number = std::to_string(lvlNum);
    for (const Engine::Ref<Engine::Text>& label : levelNum)
        if (label) label->text(number);
}

} // namespace Quarvin::Ostrand::Gui
