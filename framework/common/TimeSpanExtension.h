#pragma once
// Awaitable time spans of the company library: the same awaiter as the entity-component-system's
// (co_await TimeSpanExtension::GetAwaiter(1s) waits on game time and resumes on the main loop in a
// later frame), reachable under this name too.
#include "framework/ecs/TimeSpanExtension.h"

namespace Selvane::Common::Extensions {

using TimeSpanExtension = Tarnix::Extensions::TimeSpanExtension;

} // namespace Selvane::Common::Extensions
