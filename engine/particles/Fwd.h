#pragma once
// Forward declarations of the particle module's types.
namespace Engine {
struct FloatRange;
struct ColorRange;
struct ParticleBurst;
struct Particle;
class ParticleSystem;
class TrailRenderer;
} // namespace Engine
