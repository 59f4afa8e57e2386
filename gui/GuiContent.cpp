// How the interface's own settings are read from content: enum names and the references that
// templates and scenes hold.
#include "engine/assets/Enums.h"
#include "engine/assets/Serialization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gui/Canvases/DynamicCanvas.h"
#include "gui/Canvases/StaticCanvas.h"
#include "gui/DisplayMode.h"
#include "gui/GentleAnimation.h"
#include "gui/GuiController.h"
#include "gui/GuiPopupTweener.h"

namespace {
using Quarvin::Gui::DisplayMode;
using AnimationType = Quarvin::Gui::GuiController::AnimationType;
} // namespace

ENGINE_ENUM_NAMES(DisplayMode, {"Persistent", DisplayMode::Persistent}, {"Screen", DisplayMode::Screen},
                  {"DialogAddFront", DisplayMode::DialogAddFront},
                  {"DialogCloseOthers", DisplayMode::DialogCloseOthers},
                  {"DialogHideScreen", DisplayMode::DialogHideScreen}, {"Dialog", DisplayMode::Dialog});
ENGINE_ENUM_NAMES(AnimationType, {"None", AnimationType::None}, {"Animator", AnimationType::Animator},
                  {"GentleAnimation", AnimationType::GentleAnimation},
                  {"CrossFade", AnimationType::CrossFade}, {"PopupTweener", AnimationType::PopupTweener});
ENGINE_SERIALIZABLE(Engine::Ref<Engine::CanvasGroup>, Engine::Ref<Engine::RectTransform>,
                    Engine::Ref<Quarvin::Utils::GentleAnimation>, Engine::Ref<Quarvin::Gui::GuiPopupTweener>,
                    Engine::Ref<Quarvin::Gui::Canvases::StaticCanvas>,
                    Engine::Ref<Quarvin::Gui::Canvases::DynamicCanvas>);
