/*
 * Runs a particle system frame by frame, and registers its settings with the serializer. Each
 * Update first ages and moves the live particles, then adds the new ones that the rate and the
 * bursts make due; both go through Emit, which applies the capacity and draws each particle's
 * start values. Play resets the cycle state that RunEmission advances. Enabled systems sit in one
 * shared list, through which the drawing code finds them and reads their particles.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/assets/Enums.h"
#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/detail/EffectDrawing.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr float Pi = 3.14159265358979323846f;
constexpr float Gravity = 9.81f;
std::uint32_t seedCount = 0;

Color Scaled(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The list is built on first use, so it exists whenever a system asks for it. Enabling and
// disabling systems changes it, so don't do either while iterating over it.
std::vector<ParticleSystem*>& Enabled() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}
} // namespace

// OnDisable normally removes the entry already; erasing a pointer that is not listed does nothing.
ParticleSystem::~ParticleSystem() {
    std::erase(Enabled(), this);
}

const std::vector<ParticleSystem*>& ParticleSystem::AllSystems() {
    return Enabled();
}

namespace {
// The systems on the object and below it, inactive ones too, in hierarchy order, without a list:
// effects are played and stopped many times a second.
template <class Fn> void ForEachSystem(GameObject& go, Fn& fn) {
    for (const auto& c : go.AllComponents())
        if (auto* system = dynamic_cast<ParticleSystem*>(c.get()); system && !system->IsDestroyed())
            fn(*system);
    for (Transform* child : go.transform().Children())
        ForEachSystem(child->gameObject(), fn);
}
} // namespace

template <class Fn> void ParticleSystem::WithDescendants(Fn&& fn) {
    ForEachSystem(gameObject(), fn);
}

void ParticleSystem::Play() {
    WithDescendants([](ParticleSystem& s) {
        // A system already emitting keeps its place in the cycle, so a parent and a child that
        // both play on enable don't restart each other.
        if (s._emitting) return;
        s._emitting = true;
        s._time = 0;
        // Below zero, so that a burst at time 0 counts as still due.
        s._burstFrom = -1;
        s._rateCarry = 0;
    });
}

void ParticleSystem::Stop() {
    WithDescendants([](ParticleSystem& s) { s._emitting = false; });
}

void ParticleSystem::Clear() {
    WithDescendants([](ParticleSystem& s) { s._particles.clear(); });
}

bool ParticleSystem::IsAlive() const {
    for (const ParticleSystem* s : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (s->_emitting || !s->_particles.empty()) return true;
    return false;
}

void ParticleSystem::OnEnable() {
    Enabled().push_back(this);
    Detail::ProvideEffects();
    if (main.playOnAwake) Play();
}

// Resets the fields directly because Stop and Clear would also reach the descendants' systems.
void ParticleSystem::OnDisable() {
    std::erase(Enabled(), this);
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    // Ageing comes first, so particles that die this frame free room for new ones, and new ones
    // are not aged or moved in the frame of their birth.
    Simulate(dt);
    RunEmission(dt);
}

void ParticleSystem::Simulate(float dt) {
    Vector3 gravity(0, -Gravity * main.gravityModifier, 0);
    if (main.simulationSpace == ParticleSimulationSpace::Local)
        gravity = transform().InverseTransformDirection(gravity);
    // With the expired ones gone first, age / lifetime stays below 1 for the curves below.
    std::erase_if(_particles, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Particle& p : _particles) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float life = p.age / p.lifetime;
        p.color = colorOverLifetime.enabled ? Scaled(p.startColor, colorOverLifetime.color.Evaluate(life))
                                            : p.startColor;
        p.size = sizeOverLifetime.enabled ? p.startSize * sizeOverLifetime.size.Evaluate(life) : p.startSize;
    }
}

void ParticleSystem::RunEmission(float dt) {
    if (!_emitting) return;
    const float from = _burstFrom;
    _time += dt;
    // Keeps the cycle longer than zero, as fmod below divides by it.
    const float duration = std::max(main.duration, 1e-4f);
    if (emission.enabled) {
        // A system that does not loop emits only until the end of its duration.
        const float emitting =
            main.looping ? dt : std::max(0.0f, std::min(_time, duration) - std::max(from, 0.0f));
        // At 10 particles a second, a frame of 0.25 s adds 2.5: two are emitted and 0.5 stays, so
        // the next such frame emits three.
        _rateCarry += emission.rateOverTime * emitting;
        const float due = std::floor(_rateCarry);
        _rateCarry -= due; // the fraction carries over; what finds no room is dropped, not saved up
        const int room = Capacity();
        // Compared as floats before the cast, since converting a float beyond int's range is
        // undefined. A negative rate emits nothing.
        Emit(due >= static_cast<float>(room) ? room : due > 0 ? static_cast<int>(due) : 0);
    }
    // With a duration of 5, going from 4.9 to 5.2 fires the bursts after 4.9 up to 5 here; the
    // wrap below then fires those from 0 to 0.2 and goes on from 0.2.
    Burst(from, std::min(_time, duration));
    if (_time < duration) {
        _burstFrom = _time;
        return;
    }
    if (!main.looping) {
        _emitting = false;
        return;
    }
    // A new cycle: its bursts are due again, those already passed in this frame at once.
    _time = std::fmod(_time - duration, duration);
    Burst(-1, _time);
    _burstFrom = _time;
}

// The start is excluded and the end included, so a burst on the boundary between two frames fires
// once.
void ParticleSystem::Burst(float from, float to) {
    if (!emission.enabled) return;
    for (const ParticleBurst& b : emission.bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
}

int ParticleSystem::Capacity() {
    if (main.maxParticles <= MaxParticlesCap) return std::max(main.maxParticles, 0);
    if (!_warnedOfCapacity)
        Debug::LogWarning(
            Format("ParticleSystem: {0}: maxParticles {1} is more than a system can hold; it keeps "
                   "at most {2}",
                   gameObject().Name(), main.maxParticles, MaxParticlesCap));
    _warnedOfCapacity = true;
    return MaxParticlesCap;
}

void ParticleSystem::Emit(int count) {
    // Room is negative if maxParticles was lowered below the live count; the loop then adds
    // nothing, and the surplus dies naturally.
    const int room = Capacity() - static_cast<int>(_particles.size());
    count = std::min(count, room);
    const bool world = main.simulationSpace == ParticleSimulationSpace::World;
    for (int i = 0; i < count; ++i) {
        const float around = 2 * Pi * Random01();
        Vector3 direction, position;
        if (shape.shape == ParticleShape::Sphere) {
            // An even height and an even angle around the axis spread directions evenly over the
            // sphere.
            const float z = 2 * Random01() - 1;
            const float r = std::sqrt(std::max(0.0f, 1 - z * z));
            direction = {r * std::cos(around), r * std::sin(around), z};
            position = direction * (shape.radius * Random01());
        } else {
            // The tilt runs from 0 to the full angle off the forward axis. Position shares
            // `around`, so particles lean outwards from where they start.
            const float tilt = shape.angle * Pi / 180 * Random01();
            direction = {std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around),
                         std::cos(tilt)};
            // The square root spreads points evenly over the disc; without it they would crowd at
            // the centre.
            position =
                Vector3(std::cos(around), std::sin(around), 0) * (shape.radius * std::sqrt(Random01()));
        }
        // World particles are placed once, at birth, and don't follow the object afterwards.
        if (world) {
            position = transform().TransformPoint(position);
            direction = transform().TransformDirection(direction);
        }
        Particle p;
        p.position = position;
        p.velocity = direction * Draw(main.startSpeed);
        const float mix = Random01();
        const ColorRange& c = main.startColor;
        p.startColor = {c.min.r + (c.max.r - c.min.r) * mix, c.min.g + (c.max.g - c.min.g) * mix,
                        c.min.b + (c.max.b - c.min.b) * mix, c.min.a + (c.max.a - c.min.a) * mix};
        p.color = p.startColor;
        p.startSize = p.size = Draw(main.startSize);
        // Above zero because Simulate divides by it.
        p.lifetime = std::max(Draw(main.startLifetime), 1e-4f);
        _particles.push_back(p);
    }
}

Matrix4x4 ParticleSystem::SimulationToWorld() const {
    return main.simulationSpace == ParticleSimulationSpace::World ? Matrix4x4(1)
                                                                  : transform().localToWorldMatrix();
}

float ParticleSystem::Random01() {
    // Zero means not yet seeded; the steps below never turn a non-zero state into zero. randomSeed
    // is read only at the first draw, so playing again continues the sequence.
    if (_random == 0) _random = randomSeed != 0 ? randomSeed : 0x9E3779B9u * ++seedCount;
    // xorshift32: cheap, and private to the system so that effects do not stir the game's dice.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and always below 1.
    return static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
}

namespace {
// Effect templates are content: a range reads as one value (a constant) or as both ends.
template <class Range, class Value> void RegisterRange(const char* form, Json (*write)(const Value&)) {
    Serialization::Register<Range>(
        form,
        [form](const Json& json, Range& range, ReadContext& context) {
            // An object always means both ends, so a value's own written form must not be an
            // object.
            if (!json.is_object()) {
                context.Read(json, range.min);
                range.max = range.min;
                return;
            }
            context.ReadMembers(
                json, form,
                {ReadContext::Required("min", range.min), ReadContext::Required("max", range.max)});
        },
        [write](const Range& range) {
            // Equal ends are written as one value: 5 is read as min 5, max 5 and written back as
            // 5.
            return range.min == range.max ? write(range.min)
                                          : Json{{"min", write(range.min)}, {"max", write(range.max)}};
        });
}

// The flag exists only so that its initialiser registers both ranges during static initialisation.
const bool rangesRegistered = [] {
    RegisterRange<FloatRange, float>("a number or {\"min\", \"max\"}",
                                     [](const float& v) { return Json(v); });
    RegisterRange<ColorRange, Color>("a colour or {\"min\", \"max\"}", [](const Color& c) {
        return Json{c.r, c.g, c.b, c.a};
    });
    return true;
}();
} // namespace

ENGINE_ENUM_NAMES(ParticleSimulationSpace, {"Local", ParticleSimulationSpace::Local},
                  {"World", ParticleSimulationSpace::World});
ENGINE_ENUM_NAMES(ParticleShape, {"Cone", ParticleShape::Cone}, {"Sphere", ParticleShape::Sphere});
ENGINE_SERIALIZABLE(std::vector<ParticleBurst>);
ENGINE_REGISTER(ParticleBurst);
ENGINE_REGISTER(ParticleSystem::MainModule);
ENGINE_REGISTER(ParticleSystem::EmissionModule);
ENGINE_REGISTER(ParticleSystem::ShapeModule);
ENGINE_REGISTER(ParticleSystem::ColorOverLifetimeModule);
ENGINE_REGISTER(ParticleSystem::SizeOverLifetimeModule);
ENGINE_REGISTER(ParticleSystem);

} // namespace Engine
