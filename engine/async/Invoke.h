#pragma once
// Calls a behaviour delays by name, and can take them back by that name before they run:
//     Invokes::Invoke(*this, "OnLongPress", LongPressTimeout, [this] { OnLongPress(); });
//     Invokes::CancelInvoke(*this, "OnLongPress");
// Rules: the delay runs on game time (a time scale of 0 holds it) and lands in the Timers phase of a
// later frame, never in the frame it was asked in. A call whose behaviour has been destroyed never
// runs; a disabled or inactive behaviour still gets it. Several calls of one name may be pending
// at once; cancelling the name takes back all of them. The call runs with the behaviour as its
// hook owner (tasks it starts belong to it); what it throws is logged.
#include "engine/core/Fwd.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine::Invokes {

// Calls `fn` once after `seconds` of game time (0 or less: on the next frame), under `name`.
void Invoke(Behaviour& owner, std::string name, double seconds, std::function<void()> fn);
// Takes back every pending call of that name on the owner; nothing when there is none.
void CancelInvoke(const Behaviour& owner, std::string_view name);
// Takes back every pending call on the owner.
void CancelInvoke(const Behaviour& owner);
// Whether a call of that name is pending on the owner.
bool IsInvoking(const Behaviour& owner, std::string_view name);

} // namespace Engine::Invokes
