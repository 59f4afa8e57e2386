#pragma once
// The behaviour singleton through which the info registry is reached: the framework's scene
// singleton (framework/ecs/Singleton.h) under its second name. The object it makes is named with
// T's full name and " (Singleton)".
#include "framework/common/InfoSystemsFwd.h"
#include "framework/ecs/Singleton.h"

#include <string>

namespace Selvane::Common::InfoSystems::SystemImplementation {

struct HolderNamedFull {
    template <class T> static std::string For() { return Engine::FullTypeName<T>() + " (Singleton)"; }
};

} // namespace Selvane::Common::InfoSystems::SystemImplementation
