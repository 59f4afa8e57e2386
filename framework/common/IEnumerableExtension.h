#pragma once
// The sequence helpers of the company library: the same class as the entity-component-system's
// (ForEach, GetRandomElement, ContainsAllItems, ContainsAnyItems), reachable under this name too.
#include "framework/ecs/IEnumerableExtension.h"

namespace Selvane::Common::Extensions {

using IEnumerableExtension = Tarnix::Extensions::IEnumerableExtension;

} // namespace Selvane::Common::Extensions
