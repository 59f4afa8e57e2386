/*
 * Implements the helpers as thin layers over the engine's tweens, physics, random numbers and
 * number formatting. The batch tween operations share one filter over active handles, both Remap
 * forms share one clamped fraction, and the explosion builds on the sphere query. The text helpers
 * change the caller's buffer and also return a copy of its content. The only state kept here is in
 * the function-local statics of the cached properties, each computed at its first call and reused
 * from then on.
 */
#include "framework/studio/U.h"

#include "engine/assets/DataFolder.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// The activity test comes just before each action, not once up front, so a tween ended by the
// callback of an earlier entry is skipped when its turn comes.
template <class Action> void EachActive(std::initializer_list<Engine::Tween> tweens, Action action) {
    // The handle is copied because the elements of an initializer_list are const, while the
    // actions take a non-const reference.
    for (Engine::Tween tween : tweens)
        if (tween.IsActive()) action(tween);
}

// Where "t" lies between a and b, clamped to [0, 1]; 0 for an empty range.
float InverseLerp(float a, float b, float v) {
    // Testing for equality first avoids a division by zero. A reversed range works too: a = 10, b
    // = 0, v = 7.5 gives -2.5 / -10 = 0.25.
    return a == b ? 0.0f : std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

} // namespace

void U::Tweens::KillAll(std::initializer_list<Engine::Tween> tweens) {
    EachActive(tweens, [](Engine::Tween& t) { t.Kill(); });
}

void U::Tweens::PauseAll(std::initializer_list<Engine::Tween> tweens) {
    EachActive(tweens, [](Engine::Tween& t) { t.Pause(); });
}

void U::Tweens::PlayAll(std::initializer_list<Engine::Tween> tweens) {
    EachActive(tweens, [](Engine::Tween& t) { t.Play(); });
}

void U::Tweens::CompleteTweens(std::initializer_list<Engine::Tween> tweens) {
    EachActive(tweens, [](Engine::Tween& t) { t.Complete(); });
}

void U::Tweens::RewindAll(std::initializer_list<Engine::Tween> tweens) {
    EachActive(tweens, [](Engine::Tween& t) { t.Rewind(); });
}

Engine::Tween U::Tweens::Rotate1(Engine::GameObject& obj, const Engine::Vector3& angle) {
    return Engine::Tweens::Rotate(obj.transform(), angle, 1, Engine::RotateMode::Fast)
        .SetLoops(-1, Engine::LoopType::Incremental)
        .SetEase(Engine::Ease::Linear);
}

Engine::Tween U::Tweens::Rotate2(Engine::GameObject& obj, const Engine::Vector3& angle) {
    // From a rotation of 0, an angle of 270 about one axis turns 270 degrees forward here, where
    // Rotate1 goes 90 degrees back to the same pose.
    return Engine::Tweens::Rotate(obj.transform(), angle, 1, Engine::RotateMode::FastBeyond360)
        .SetLoops(-1, Engine::LoopType::Incremental)
        .SetEase(Engine::Ease::Linear);
}

Engine::Tween U::Tweens::MoveX1(Engine::GameObject& obj, float moveOffset, float time) {
    Engine::Transform& t = obj.transform();
    // The target is fixed at the time of the call: at x = 3 an offset of 2 swings between 3 and 5.
    return Engine::Tweens::LocalMoveX(t, t.localPosition().x + moveOffset, time)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::Linear);
}

// The final move starts in the jump's completion callback and is not part of the returned handle:
// killing the handle during the jump keeps the move from starting, and killing it later does not
// stop the move.
Engine::Tween U::Tweens::Jump(Engine::GameObject& obj, float jumpHeight, float time) {
    Engine::Transform& t = obj.transform();
    const Engine::Vector3 local = t.localPosition();
    return Engine::Tweens::LocalJump(t, {local.x, 0, local.z}, jumpHeight, 1, time)
        .OnComplete([landing = Engine::Ref<Engine::Transform>(&t)] {
            // The transform may be destroyed before the jump ends; the Ref is then empty and the
            // move is skipped.
            if (landing) Engine::Tweens::MoveY(*landing, 0, 1);
        });
}

Engine::Tween U::Tweens::PunchTextScale(Engine::Text& tmp) {
    Engine::Tweens::Rewind(tmp.rectTransform());
    Engine::Transform* parent = tmp.transform().parent();
    if (!parent) return {};
    return Engine::Tweens::PunchScale(*parent, {0.1f, 0.1f, 0.1f}, 0.2f, 1, 1);
}

Engine::Tween U::Tweens::DoPunchScale(Engine::RectTransform& tr, float scale, float time) {
    // Rewinding comes first so that an interrupted punch does not leave a half-scaled localScale
    // to be read below. At a resting scale of 2, a scale of 0.1 punches by 0.2.
    Engine::Tweens::Rewind(tr);
    return Engine::Tweens::PunchScale(tr, tr.localScale() * scale, time, 1, 1);
}

void U::Disp::KillAll(std::initializer_list<Engine::Disposable> disps) {
    for (const Engine::Disposable& disp : disps)
        disp.Dispose();
}

void U::Disp::KillAll(std::initializer_list<Engine::CompositeDisposable*> disps) {
    for (Engine::CompositeDisposable* disp : disps)
        if (disp) disp->Dispose();
}

std::vector<Engine::Ref<Engine::Collider>> U::Phys::OverlapSphere(const Engine::Vector3& pos, float radius,
                                                                  int layer) {
    // The query writes into this fixed buffer and returns how many entries it filled; only that
    // leading part is copied out.
    std::array<Engine::Ref<Engine::Collider>, 10> buffer;
    const int found = Engine::Physics::OverlapSphereNonAlloc(pos, radius, buffer, layer);
    return {buffer.begin(), buffer.begin() + found};
}

void U::Phys::CreateExplosion(const Engine::Vector3& pos, float radius, float power, float up) {
    for (const Engine::Ref<Engine::Collider>& col : OverlapSphere(pos, radius, Engine::Physics::AllLayers)) {
        Engine::Debug::Log("<b><color=#b5f719>[CreateExplosion]</color></b> hit" + col->gameObject().Name());
        // The body is looked up on the collider's own object, so a collider without one is logged
        // but not pushed.
        Engine::Rigidbody* body = col->GetComponent<Engine::Rigidbody>();
        if (body && !body->isKinematic()) body->AddExplosionForce(power, pos, radius, up);
    }
}

std::vector<Engine::Transform*> U::Below(Engine::Transform& parent) {
    std::vector<Engine::Transform*> below =
        parent.gameObject().GetComponentsInChildren<Engine::Transform>(true);
    // The search includes the parent's own transform, which must go or callers would destroy or
    // deactivate the parent itself.
    std::erase(below, &parent);
    return below;
}

bool U::IsLayer(const Engine::Collider& col, const std::string& name) {
    return col.gameObject().layer() == Engine::LayerMask::NameToLayer(name);
}

void U::ToLayer(Engine::GameObject& obj, const std::string& name) {
    const int layer = Engine::LayerMask::NameToLayer(name);
    // An unknown name gives -1, which must not be set as a layer.
    if (layer >= 0) obj.layer(layer);
}

void U::Kill(Engine::ParticleSystem* fx) {
    if (!fx) return;
    fx->Stop();
    Engine::Object::Destroy(&fx->gameObject());
}

float U::Remap(float imin, float imax, float omin, float omax, float v) {
    // Remap(0, 10, 100, 200, 2.5) has the fraction 0.25 and gives 125; a v of 12 is clamped and
    // gives 200.
    return omin + (omax - omin) * InverseLerp(imin, imax, v);
}

Engine::Quaternion U::Remap(float imin, float imax, const Engine::Quaternion& omin,
                            const Engine::Quaternion& omax, float v) {
    const float t = InverseLerp(imin, imax, v);
    // A quaternion and its negative are the same rotation, so flipping the sign when the dot
    // product is negative keeps the blend on the shorter arc. The weighted sum is generally
    // shorter than unit length, hence the normalising.
    const Engine::Quaternion to = glm::dot(omin, omax) < 0 ? -omax : omax;
    return glm::normalize(omin * (1 - t) + to * t);
}

float U::RoundTo2Decimals(float num) {
    // For example, 0.375 becomes 37.5, rounds to the even 38 and returns 0.38.
    const float x = num * 100.0f;
    return static_cast<float>(Engine::Numbers::RoundHalfToEven(x)) / 100.0f;
}

double U::RoundTo2(double num) {
    return Engine::Numbers::RoundHalfToEven(num, 2);
}

int U::RandomM1toP1() {
    // The integer Range leaves out its upper bound, so the draw is 0 or 1 and maps to -1 or +1.
    return Engine::Random::Range(0, 2) * 2 - 1;
}

float U::RandomValue() {
    return Engine::Random::Range(-1.0f, 1.0f);
}

Engine::Vector3 U::GetRandVec3(float minOffset, float maxOffset) {
    const float x = Engine::Random::Range(minOffset, maxOffset);
    const float y = Engine::Random::Range(minOffset, maxOffset);
    return {x, y, Engine::Random::Range(minOffset, maxOffset)};
}

Engine::Vector3 U::GetNormalizedTorque(float angle) {
    const float a = Engine::Random::Range(-angle, angle);
    const float b = Engine::Random::Range(-angle, angle);
    // Normalising keeps only the direction: draws of 3 and 4 give (0.6, 0, 0.8).
    return Engine::Vectors::Normalized({a, 0, b});
}

std::string U::FormatNumber(float value, bool isNumbersAfterDecimalPoint) {
    // The limit is tested before rounding, so 9999.6 without decimals is written as "10000".
    if (value < 10000) return Engine::Numbers::FormatFixed(value, isNumbersAfterDecimalPoint ? 1 : 0);
    // Millions are tested first because such values would also fit the thousands case below.
    // 2500000 gives "2.5M", 12345 gives "12.3K" and 20000 gives "20K".
    if (value >= 1e6f)
        return Engine::Numbers::FormatOptionalDecimals(static_cast<double>(value) / 1e6, 1) + "M";
    return Engine::Numbers::FormatOptionalDecimals(static_cast<double>(value) / 1000.0, 1) + "K";
}

std::string U::TextReBuilder(std::string& builder, int contextLength, float value) {
    // This check must precede the cast, which would turn a negative length into a huge unsigned
    // one.
    if (contextLength < 0) throw Engine::ArgumentOutOfRangeException("contextLength must not be negative");
    builder.resize(static_cast<std::size_t>(contextLength));
    builder += Engine::Numbers::ToText(value);
    return builder;
}

std::string U::TextClearBuilder(std::string& builder, int a, int b) {
    // The swap hands the old storage to a temporary that frees it at the end of the statement;
    // clear() need not release it.
    std::string().swap(builder);
    builder += Engine::Format("{0} / {1}", a, b);
    return builder;
}

std::string U::TextStringBuilder(std::string& builder, int a) {
    std::string().swap(builder);
    builder += Engine::Format("{0}", a);
    return builder;
}

// The view must not point into the builder, whose old content is gone before the view is appended.
std::string U::TextStringBuilder(std::string& builder, std::string_view a) {
    std::string().swap(builder);
    builder += a;
    return builder;
}

Engine::Disposable U::ActionAfter(float time, std::function<void()> action) {
    // Calling an empty std::function would throw, so an empty action is skipped when the timer
    // fires. Whatever the action captures by reference must live until then.
    return Engine::Observable<>::Timer(time).Subscribe([action = std::move(action)] {
        if (action) action();
    });
}

void U::Anim::SetAnimOffset(Engine::Animator& a) {
    a.SetFloat("offset", Engine::Random::Range(0.0f, 0.7f));
}

// The look-up runs once, at the first call, and its result is kept even when it is -1.
int U::CashedProperties::EnemiesLayer() {
    static const int layer = Engine::LayerMask::NameToLayer("enemies");
    return layer;
}

int U::CashedProperties::BulletWallLayer() {
    static const int layer = Engine::LayerMask::NameToLayer("bulletWall");
    return layer;
}

int U::CashedProperties::CellsLayer() {
    static const int layer = Engine::LayerMask::NameToLayer("cell");
    return layer;
}

int U::CashedProperties::Run() {
    static const int hash = Engine::Animator::StringToHash("run");
    return hash;
}

int U::CashedProperties::Victory() {
    static const int hash = Engine::Animator::StringToHash("victory");
    return hash;
}

int U::CashedProperties::BossDeath() {
    static const int hash = Engine::Animator::StringToHash("bossDeath");
    return hash;
}

// The folder is resolved at the first call only; the returned reference stays valid until the
// statics are destroyed at program exit.
const std::string& U::CashedProperties::FilePath() {
    static const std::string path = Engine::DataFolder::Resolve("").string() + "/save.dat";
    return path;
}

const std::string& U::CashedProperties::TaskFilePath() {
    static const std::string path = Engine::DataFolder::Resolve("").string() + "/";
    return path;
}
