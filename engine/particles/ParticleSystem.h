#pragma once
// A particle system: emits particles by rate and in bursts over its main duration (once, or
// over and over when looping) and moves them on game time under their start speed and gravity,
// colouring and sizing them over their life. Play, Stop, Clear and IsAlive act on the system and
// on the systems of its descendants, as effects are usually built of several. Stop ends emission
// and lets the live particles finish. The renderer draws Particles() as camera-facing quads, their
// positions in simulation space (SimulationToWorld() maps them to the world).
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

// A value drawn at random between two ends (both included); equal ends give a constant. Content
// writes one as a number or as {"min", "max"}.
struct FloatRange {
    float min = 0, max = 0;
    FloatRange() = default;
    FloatRange(float constant) : min(constant), max(constant) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

// A colour drawn at random between two colours; content writes one colour or {"min", "max"}.
struct ColorRange {
    Color min = Color::White(), max = Color::White();
    ColorRange() = default;
    ColorRange(const Color& constant) : min(constant), max(constant) {}
    ColorRange(const Color& a, const Color& b) : min(a), max(b) {}
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape { Cone, Sphere };

struct ParticleBurst {
    ENGINE_RECORD(ParticleBurst)
public:
    float time = 0; // seconds into the duration
    int count = 0;
    static void Describe(TypeBuilder<ParticleBurst>& type) {
        type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
    }
};

struct Particle {
    Vector3 position; // in simulation space
    Vector3 velocity;
    Color startColor;
    Color color; // after colour over lifetime
    float startSize = 1;
    float size = 1; // after size over lifetime
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem final : public Behaviour {
    ENGINE_TYPE(ParticleSystem, Behaviour)
public:
    ParticleSystem() = default;
    ~ParticleSystem() override;

    // The most particles one system holds, whatever its maxParticles says: a figure from content
    // or code beyond it would stall the frame and take gigabytes.
    static constexpr int MaxParticlesCap = 100'000;
    // Systems enabled on active objects, in the order they were enabled: what the renderer draws.
    static const std::vector<ParticleSystem*>& AllSystems();

    struct MainModule {
        ENGINE_RECORD(MainModule)
    public:
        float duration = 5; // seconds of one emission cycle
        bool looping = true;
        FloatRange startLifetime{5};
        FloatRange startSpeed{5};
        FloatRange startSize{1};
        ColorRange startColor;
        float gravityModifier = 0; // times the world's gravity, 9.81 downwards
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
        int maxParticles = 1000; // at most MaxParticlesCap (a larger figure warns once)
        bool playOnAwake = true; // plays each time the object is enabled
        static void Describe(TypeBuilder<MainModule>& type) {
            type.Field("duration", &MainModule::duration)
                .Field("looping", &MainModule::looping)
                .Field("startLifetime", &MainModule::startLifetime)
                .Field("startSpeed", &MainModule::startSpeed)
                .Field("startSize", &MainModule::startSize)
                .Field("startColor", &MainModule::startColor)
                .Field("gravityModifier", &MainModule::gravityModifier)
                .Field("simulationSpace", &MainModule::simulationSpace)
                .Field("maxParticles", &MainModule::maxParticles)
                .Field("playOnAwake", &MainModule::playOnAwake);
        }
    } main;
    struct EmissionModule {
        ENGINE_RECORD(EmissionModule)
    public:
        bool enabled = true;
        float rateOverTime = 10; // particles per second
        std::vector<ParticleBurst> bursts;
        static void Describe(TypeBuilder<EmissionModule>& type) {
            type.Field("enabled", &EmissionModule::enabled)
                .Field("rateOverTime", &EmissionModule::rateOverTime)
                .Field("bursts", &EmissionModule::bursts);
        }
    } emission;
    struct ShapeModule {
        ENGINE_RECORD(ShapeModule)
    public:
        ParticleShape shape = ParticleShape::Cone; // a cone opens along the object's forward axis
        float angle = 25;                          // degrees, cone
        float radius = 1;                          // base of the cone, or the sphere
        static void Describe(TypeBuilder<ShapeModule>& type) {
            type.Field("shape", &ShapeModule::shape)
                .Field("angle", &ShapeModule::angle)
                .Field("radius", &ShapeModule::radius);
        }
    } shape;
    struct ColorOverLifetimeModule {
        ENGINE_RECORD(ColorOverLifetimeModule)
    public:
        bool enabled = false;
        Gradient color; // multiplies the start colour
        static void Describe(TypeBuilder<ColorOverLifetimeModule>& type) {
            type.Field("enabled", &ColorOverLifetimeModule::enabled)
                .Field("color", &ColorOverLifetimeModule::color);
        }
    } colorOverLifetime;
    struct SizeOverLifetimeModule {
        ENGINE_RECORD(SizeOverLifetimeModule)
    public:
        bool enabled = false;
        AnimationCurve size; // over the life 0..1; multiplies the start size
        static void Describe(TypeBuilder<SizeOverLifetimeModule>& type) {
            type.Field("enabled", &SizeOverLifetimeModule::enabled)
                .Field("size", &SizeOverLifetimeModule::size);
        }
    } sizeOverLifetime;
    // The same non-zero seed gives the same particles; 0 gives every system its own.
    std::uint32_t randomSeed = 0;

    // ---- Playback, with the systems of the descendants.
    // Starts a new emission cycle; a system already emitting goes on.
    void Play();
    // Stops emitting; live particles live out their lifetimes.
    void Stop();
    // Removes every live particle.
    void Clear();
    // Emitting, or particles still alive.
    bool IsAlive() const;

    // ---- This system alone.
    bool IsEmitting() const { return _emitting; }
    // Seconds into the current emission cycle.
    float time() const { return _time; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    // Emits `count` particles now (up to maxParticles and MaxParticlesCap).
    void Emit(int count);
    Matrix4x4 SimulationToWorld() const;

    static void Describe(TypeBuilder<ParticleSystem>& type) {
        type.Field("main", &ParticleSystem::main)
            .Field("emission", &ParticleSystem::emission)
            .Field("shape", &ParticleSystem::shape)
            .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
            .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
            .Field("randomSeed", &ParticleSystem::randomSeed);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class Fn> void WithDescendants(Fn&& fn);
    void Simulate(float dt);
    void RunEmission(float dt);
    void Burst(float from, float to);
    float Random01();
    float Draw(const FloatRange& range) { return range.min + (range.max - range.min) * Random01(); }
    int Capacity(); // maxParticles within the cap

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _time = 0;
    float _burstFrom = -1; // bursts after this time are still due in the cycle
    float _rateCarry = 0;  // the fraction of a particle left over from earlier frames
    std::uint32_t _random = 0;
    bool _warnedOfCapacity = false;
};

} // namespace Engine
