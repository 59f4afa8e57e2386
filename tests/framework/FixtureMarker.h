#pragma once
// A behaviour that does nothing: something to find, count, host routines on or attach contracts to.
#include "engine/core/Component.h"

namespace Fixtures {

class Marker final : public Engine::Behaviour {
    ENGINE_TYPE(Marker, Engine::Behaviour)
public:
    Marker() = default;
};

} // namespace Fixtures
