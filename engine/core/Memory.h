#pragma once
// Memory management calls that the game makes at its quiet moments.
namespace Engine::GC {

// Forces a full collection of memory that is no longer used. Memory is freed here as soon as it
// is no longer used, so there is never anything to collect: the call does nothing.
inline void Collect() {}

} // namespace Engine::GC
