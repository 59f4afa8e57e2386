#pragma once
// The value of a stream that only says "it happened" (a click, a tick, a command without data).
namespace Engine {

struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

} // namespace Engine
