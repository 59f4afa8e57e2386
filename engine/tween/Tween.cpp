/*
 * Carries out the calls made on tween and sequence handles by resolving each handle to its node; a
 * handle that no longer resolves is quietly ignored. Settings are written to the node and read
 * later as the runner plays it, while killing, completing and rewinding go straight to the runner.
 * Sequences are built by nesting tweens and placing callbacks on a sorted timeline. A tween's
 * timing must be set before it is added, and a sequence must be filled before it starts or is
 * nested.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/detail/TweenNode.h"

#include <algorithm>

namespace Engine {

using TweenDetail::Node;
using TweenDetail::Runner;

namespace {
// Null for a nested tween, so killing, pausing or rewinding one has no effect; its sequence is
// what must be controlled.
Node* TopLevel(const Tween& tween) {
    Node* node = TweenAccess::Resolve(tween);
    return node && !node->nested ? node : nullptr;
}

// Applies `set` to the live node behind `tween`, if any.
template <class Fn> Tween& Configure(Tween& tween, Fn&& set) {
    if (Node* node = TweenAccess::Resolve(tween)) set(*node);
    return tween;
}

// Timing settings reach only tweens that have not started or joined a sequence, whose timeline
// already holds their length.
template <class Fn> Tween& ConfigureTiming(Tween& tween, Fn&& set) {
    return Configure(tween, [&](Node& n) {
        // A partly elapsed delay counts as started, and a setting that comes too late is dropped
        // without an error.
        if (!n.nested && !n.started && n.delayElapsed == 0) set(n);
    });
}

// Climbs through the parents because a sequence may already hold this tween, and TargetsAlive
// skips children whose flag is not set.
void MarkHasTargets(Node& node) {
    for (Node* n = &node; n; n = n->parent)
        n->hasTargets = true;
}
} // namespace

Tween& Tween::SetEase(Ease ease) {
    return Configure(*this, [&](Node& n) {
        n.ease = ease;
        n.curveEase = false;
        // Drops the old curve, since the named ease now takes over.
        n.curve.reset();
    });
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    return Configure(*this, [&](Node& n) {
        // The node keeps its own copy, so the caller's curve may change or go away afterwards.
        n.curve = std::make_shared<const AnimationCurve>(curve);
        n.curveEase = true;
    });
}

Tween& Tween::SetDelay(float seconds) {
    return ConfigureTiming(*this, [&](Node& n) { n.delay = std::max(0.0f, seconds); });
}

Tween& Tween::SetLoops(int count, LoopType type) {
    return ConfigureTiming(*this, [&](Node& n) {
        // Any negative count means endless and 0 becomes 1. An endless tween plays once if it is
        // later nested.
        n.loops = count < 0 ? -1 : std::max(1, count);
        n.loopType = type;
    });
}

Tween& Tween::SetTimeBase(TimeBase base) {
    // Tick reads the base of top-level tweens, so a nested one follows its sequence's clock.
    return Configure(*this, [&](Node& n) { n.timeBase = base; });
}

Tween& Tween::SetRelative() {
    // Begin reads this while capturing start values, so it has to be set before the tween starts.
    return Configure(*this, [](Node& n) { n.relative = true; });
}

Tween& Tween::SetTarget(Ref<Object> target) {
    return Configure(*this, [&](Node& n) {
        n.target = std::move(target);
        MarkHasTargets(n);
    });
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    return Configure(*this, [&](Node& n) { n.onComplete = std::move(fn); });
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
    return Configure(*this, [&](Node& n) { n.onStepComplete = std::move(fn); });
}

Tween& Tween::OnKill(std::function<void()> fn) {
    return Configure(*this, [&](Node& n) { n.onKill = std::move(fn); });
}

bool Tween::IsActive() const {
    return TweenAccess::Resolve(*this) != nullptr;
}

bool Tween::IsPlaying() const {
    Node* node = TweenAccess::Resolve(*this);
    // Nesting leaves a child marked as playing, so the outermost sequence holds the real answer.
    while (node && node->nested)
        node = node->parent;
    return node && node->playing;
}

float Tween::Duration() const {
    Node* node = TweenAccess::Resolve(*this);
    // The length of one loop, without delay or repeats.
    return node ? node->duration : 0.0f;
}

void Tween::Kill() {
    if (Node* node = TopLevel(*this)) Runner::Get().Kill(*node);
}

void Tween::Complete() {
    if (Node* node = TopLevel(*this)) Runner::Get().Complete(*node);
}

void Tween::Pause() {
    if (Node* node = TopLevel(*this)) node->playing = false;
}

void Tween::Play() {
    if (Node* node = TopLevel(*this)) node->playing = true;
}

void Tween::Rewind() {
    if (Node* node = TopLevel(*this)) Runner::Get().Rewind(*node);
}

void Tween::Restart() {
    Node* node = TopLevel(*this);
    if (!node) return;
    Runner::Get().Rewind(*node);
    // Rewind leaves the tween paused. Its delay runs again, but the start values captured the
    // first time are kept.
    node->playing = true;
}

// ---------------------------------------------------------------- sequences

namespace {
// The sequence node and the tween's node when both are alive, for adding one to the other.
template <class Fn> Sequence& Add(Sequence& sequence, const Tween& tween, Fn&& add) {
    Node* seq = TweenAccess::Resolve(sequence);
    Node* child = TweenAccess::Resolve(tween);
    if (seq && child) add(*seq, *child);
    return sequence;
}

void AddCallback(Node& seq, float at, std::function<void()> fn) {
    if (seq.started || seq.nested)
        throw InvalidOperationException("Callbacks are added to a sequence before it starts or is nested");
    // Equal times keep the order in which they were added, and ShowTimeline relies on the list
    // being sorted.
    auto place = std::upper_bound(seq.items.begin(), seq.items.end(), at,
                                  [](float t, const TweenDetail::SequenceItem& item) { return t < item.at; });
    seq.items.insert(place, TweenDetail::SequenceItem{at, nullptr, std::move(fn)});
    // A callback past the end lengthens the sequence: one at 3 in a 2 second sequence makes it 3
    // seconds.
    seq.duration = std::max(seq.duration, at);
}
} // namespace

Sequence& Sequence::Append(const Tween& tween) {
    // In a 2 second sequence, a tween with delay 0.5 and duration 1 is placed at 2 and extends the
    // length to 3.5.
    return Add(*this, tween, [](Node& seq, Node& child) { Runner::Get().Nest(seq, child, seq.duration); });
}

Sequence& Sequence::Join(const Tween& tween) {
    // Shares the place of the last tween added; callbacks and intervals do not move that place.
    return Add(*this, tween, [](Node& seq, Node& child) { Runner::Get().Nest(seq, child, seq.lastAddedAt); });
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    return Add(*this, tween, [seconds](Node& seq, Node& child) {
        Runner::Get().Nest(seq, child, std::max(0.0f, seconds));
    });
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Adds no item: the longer duration alone pushes back whatever is appended next.
    if (Node* seq = TweenAccess::Resolve(*this)) seq->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // Takes no time, so a tween appended next begins at the same moment.
    if (Node* seq = TweenAccess::Resolve(*this)) AddCallback(*seq, seq->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> fn) {
    if (Node* seq = TweenAccess::Resolve(*this)) AddCallback(*seq, std::max(0.0f, seconds), std::move(fn));
    return *this;
}

} // namespace Engine
