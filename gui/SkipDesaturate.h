#pragma once
// Marks a subtree of the interface that desaturation leaves as it is (an icon that keeps its
// colours on a disabled tab).
#include "engine/core/Component.h"

namespace Quarvin::Utils::Desaturate {

class SkipDesaturate final : public Engine::Behaviour {
    ENGINE_TYPE(SkipDesaturate, Engine::Behaviour)
public:
    SkipDesaturate() = default;
};

} // namespace Quarvin::Utils::Desaturate
