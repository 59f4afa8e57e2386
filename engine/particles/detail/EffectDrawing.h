#pragma once
// How particle systems and trails are drawn: the module is the renderer's effect source (see
// engine/render/EffectPass.h) and builds their camera-facing geometry on the CPU each frame.
namespace Engine::Detail {

// Makes the particle module the source the renderer asks (an enabled system or trail calls it).
void ProvideEffects();

} // namespace Engine::Detail
