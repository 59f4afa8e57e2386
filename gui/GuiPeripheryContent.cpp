// How the settings of the interface's widgets and effects are read from content: enum names and
// the references and lists that templates hold.
#include "engine/assets/Serialization.h"
#include "engine/ui/Image.h"
#include "gui/ColorsMap.h"
#include "gui/SpritesMap.h"

ENGINE_SERIALIZABLE(Engine::Ref<Engine::Image>, std::vector<Quarvin::UI::ColorData>,
                    std::vector<Quarvin::UI::SpriteData>);
