// How the settings of the interface's widgets and effects are read from content: enum names and
// the references and lists that templates hold.
#include "engine/anim/Animator.h"
#include "engine/assets/Enums.h"
#include "engine/assets/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gui/Carousel/CarouselScroller.h"
#include "gui/ColorsMap.h"
#include "gui/Controllers/Elements/ConnectionElement.h"
#include "gui/Controllers/Elements/DialogTab.h"
#include "gui/Data/TabCallbackEntry.h"
#include "gui/SafeAreaFitter.h"
#include "gui/SpritesMap.h"

namespace {
using TargetPlatforms = SafeAreaFitter::TargetPlatforms;
using MovementType = Quarvin::Gui::Carousel::CarouselScroller::MovementType;
} // namespace

// The quoted names are the spellings used in content, so changing one here would stop existing
// content that uses it from matching. The enumerators can be renamed in code as long as these
// strings stay.
ENGINE_ENUM_NAMES(TargetPlatforms, {"All", TargetPlatforms::All}, {"Android", TargetPlatforms::Android},
                  {"IOS", TargetPlatforms::IOS});
// The same rule holds for these names. A movement type added to the enum needs its own entry here
// before content can refer to it by name.
ENGINE_ENUM_NAMES(MovementType, {"Unrestricted", MovementType::Unrestricted},
                  {"Elastic", MovementType::Elastic}, {"Clamped", MovementType::Clamped});
// The list goes by type and not by field, so one entry serves every field of that type. A list is
// a type of its own, separate from its element: the canvas groups appear here as a vector of
// references. A widget field of a new type needs that exact type registered.
ENGINE_SERIALIZABLE(Engine::Ref<Engine::Scrollbar>, Engine::Ref<Engine::Image>, Engine::Ref<Engine::Text>,
                    Engine::Ref<Engine::Animator>, std::vector<Engine::Ref<Engine::CanvasGroup>>,
                    std::vector<float>, Engine::Ref<Quarvin::Gui::Controllers::Elements::ConnectingIcon>,
                    Engine::Ref<Quarvin::Gui::Controllers::Elements::ConnectionElement>,
                    Engine::Ref<Engine::Button>, Engine::Ref<Engine::GameObject>, Engine::Ref<Engine::Object>,
                    Engine::Ref<Engine::Component>, std::vector<std::string>,
                    Engine::Ref<Quarvin::Gui::Controllers::Elements::DialogTab>,
                    std::vector<Quarvin::Gui::Data::TabCallbackEntry>, std::vector<Quarvin::UI::ColorData>,
                    std::vector<Quarvin::UI::SpriteData>);
