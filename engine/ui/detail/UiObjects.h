#pragma once
// Small shared helpers of the interface module.
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"

namespace Engine::Detail {

// The object's rect transform, replacing a plain transform first when needed.
RectTransform& EnsureRectTransform(GameObject& object);

} // namespace Engine::Detail
