#pragma once
// A value that can be switched off.
#include "engine/core/Types.h"

namespace Quarvin::Gui::Carousel {

class ConditionalFloat {
    ENGINE_RECORD(ConditionalFloat)
public:
    static void Describe(Engine::TypeBuilder<ConditionalFloat>& type);

    bool Condition = false;
    float Value = 0;
};

} // namespace Quarvin::Gui::Carousel
