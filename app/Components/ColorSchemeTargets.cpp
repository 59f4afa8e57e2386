// The colour-scheme targets and their reference fields, as content names them.
#include "app/Components/CImageColorScheme.h"
#include "app/Components/CRendererColorScheme.h"
#include "app/Components/CTextColorScheme.h"
#include "engine/assets/Serialization.h"

ENGINE_REGISTER(Quarvin::Ostrand::Components::CColorScheme);
ENGINE_REGISTER(Quarvin::Ostrand::Components::CImageColorScheme);
ENGINE_REGISTER(Quarvin::Ostrand::Components::CTextColorScheme);
ENGINE_REGISTER(Quarvin::Ostrand::Components::CRendererColorScheme);
// The reference types of _targetImage, _targetText and _targetRenderer, the one field each
// subclass describes. CColorScheme describes only a string, which is not listed here.
ENGINE_SERIALIZABLE(Engine::Ref<Engine::Image>, Engine::Ref<Engine::Text>, Engine::Ref<Engine::Renderer>);
