// What is left of a tank when it blows up: its debris parts fly apart and tumble.
#include "app/DataContainers/CLevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/battle/STank.h"

namespace Quarvin::Pavrel::Systems {

using Components::CTank;

namespace {

constexpr float DebrisBlast = 300;
constexpr float DebrisBlastRadius = 3;
constexpr float DebrisBlastDepth = 0.4f; // how far below a part its blast goes off
constexpr float DebrisShrunkScale = 0.3f;
constexpr float DebrisShrinkSeconds = 0.4f;
constexpr float DebrisSeconds = 2;

// A point inside the ball of radius 1, every part of its volume as likely.
Engine::Vector3 InsideUnitSphere() {
    for (;;) {
        const Engine::Vector3 p(Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                                Engine::Random::Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1) return p;
    }
}

// A point `depth` below `at`, moved sideways by a random point of the unit circle.
Engine::Vector3 BelowAndBeside(const Engine::Vector3& at, float depth) {
    const Engine::Vector2 side = Engine::Random::insideUnitCircle();
    return at + Engine::Vector3(side.x, -depth, side.y);
}

} // namespace

void STank::ForceExplode(CTank& t) {
    for (const Engine::Ref<Engine::Rigidbody>& part : t.explodePartsRbs) {
        Engine::Rigidbody* rb = part.TryGet();
        if (!rb) continue;
        rb->isKinematic(false);
        const Engine::Vector3 at = rb->transform().position();
        rb->AddExplosionForce(DebrisBlast, BelowAndBeside(at, DebrisBlastDepth), DebrisBlastRadius);
        if (Engine::Collider* col = rb->GetComponent<Engine::Collider>()) col->isTrigger(true);
        Engine::Tweens::Scale(rb->transform(), DebrisShrunkScale, DebrisShrinkSeconds)
            .SetEase(Engine::Ease::Linear);
    }
    Engine::Tweens::DelayedCall(
        DebrisSeconds,
        [self = Engine::Ref<CTank>(&t)] {
            if (self) self->gameObject().SetActive(false);
        },
        Engine::TimeBase::Real);
}

void STank::AddForceRb(CTank& t) {
    Engine::Rigidbody* rb = t.rb.TryGet();
    if (!rb) return;
    const Engine::Vector3 at = BelowAndBeside(rb->transform().position(), 1);
    rb->AddForceAtPosition(Engine::Vectors::Up() * t.deathForce, at, Engine::ForceMode::Impulse);
    rb->AddTorque(InsideUnitSphere(), Engine::ForceMode::VelocityChange);
}

void STank::ThrowDebris(CTank& t) {
    Engine::Transform* debris = t.explodePartsTr.TryGet();
    Engine::Transform* level = lvl ? lvl->tr.TryGet() : nullptr;
    if (!debris || !level || !debris->IsChildOf(*t.tr)) return;
    debris->SetParent(level, true);
    debris->gameObject().SetActive(true);
    ForceExplode(t);
    Engine::Tweens::DelayedCall(
        DebrisSeconds,
        [wreck = Engine::Ref<Engine::GameObject>(&debris->gameObject())] {
            if (wreck) Engine::Object::Destroy(wreck.TryGet());
        },
        Engine::TimeBase::Real);
}

} // namespace Quarvin::Pavrel::Systems
