#pragma once
// Internal: the pooled record behind every tween handle, and the runner that owns the pool and
// advances the top-level tweens in the Update phase.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/FramePhase.h"
#include "engine/core/Fwd.h"
#include "engine/core/Listeners.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Engine::TweenDetail {

enum class Kind : std::uint8_t {
    Value,
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    Scale,
    Jump,
    LocalJump,
    BlendPosition,
    BlendLocalPosition,
    BlendScale,
    PunchPosition,
    PunchScale,
    Delay,
    Sequence,
};

// Whether a jump along a sequence's timeline runs the callbacks it passes.
enum class Crossing : std::uint8_t { Fire, Silent };

struct Node;

// One entry of a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
    float at = 0;
    Node* child = nullptr;
    std::function<void()> callback;
};

// Fields read on every frame come first, so that a running tween touches two cache lines.
// Nodes live side by side in the pool, so a frame walks memory mostly in order.
struct alignas(64) Node {
    Ref<Object> target;
    Kind kind = Kind::Delay;
    TimeBase timeBase = TimeBase::Game;
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    RotateMode rotateMode = RotateMode::Fast;
    std::uint8_t axisMask = 0b111;
    bool killed = false;
    bool playing = true;
    bool started = false;    // start values captured
    bool nested = false;     // lives inside a sequence
    bool hasTargets = false; // it or a tween inside has a target
    bool relative = false;
    bool reachedEnd = false; // nested: at its end, so its completion ran
    bool inUse = false;
    bool curveEase = false; // eased by `curve` instead of `ease`
    float delay = 0;
    float duration = 0;
    float delayElapsed = 0;
    float cycleTime = 0;
    int completedLoops = 0;
    int loops = 1;
    Vector4 start{0}, change{0};
    Vector4 end{0};
    Vector4 applied{0}; // blendable: the offset already added to the target

    std::uint32_t index = 0;
    std::uint32_t generation = 1;
    float lastLocal = -1; // nested: the clamped local time last shown, -1 before the first
    Quaternion startRotation{1, 0, 0, 0};
    Vector3 rotationAxis{0, 1, 0};
    float rotationAngle = 0; // degrees, Fast rotations
    float power = 0;         // jump height, punch elasticity
    int count = 1;           // jumps, punch swings
    std::shared_ptr<const AnimationCurve> curve;
    std::function<Vector4()> getter;
    std::function<void(const Vector4&)> setter;

    // Callbacks
    std::function<void()> onComplete, onStepComplete, onKill;

    // Sequence
    std::vector<SequenceItem> items;
    float lastAddedAt = 0;
    float sequenceTime = -1; // the timeline position last shown; -1 before the start of a pass
    Node* parent = nullptr;
};

class Runner {
public:
    static Runner& Get();

    // A fresh node of `kind`, playing, in the top-level list (it first advances next tick).
    Node& Create(Kind kind, float duration);
    // The live node behind a handle, or null.
    Node* Resolve(std::uint32_t index, std::uint32_t generation);

    void Kill(Node& node);
    void Complete(Node& node);
    void Rewind(Node& node);
    // Takes `child` out of the top-level list and into `sequence` at `at`.
    void Nest(Node& sequence, Node& child, float at);

    template <class Fn> int ForEachTopLevel(Fn&& fn) {
        int reached = 0;
        const std::size_t count = _active.size();
        for (std::size_t i = 0; i < count; ++i) {
            Node* node = _active[i];
            if (node->killed || node->nested) continue;
            if (fn(*node)) ++reached;
        }
        return reached;
    }
    int ActiveCount() const;

private:
    void Attach();
    void Detach();
    void Tick();
    void Compact();
    void Recycle(Node& node);

    std::deque<Node> _nodes; // grows without moving a node
    std::vector<std::uint32_t> _free;
    std::vector<Node*> _active; // top-level tweens in start order; killed and nested ones leave at Compact
    bool _compact = false;      // some have been killed or nested since the last Compact
    Runtime* _runtime = nullptr;
    Listeners::Id _hook = 0;
};

// Playback of one node (Playback.cpp).
void Begin(Node& node);
void Advance(Runner& runner, Node& node, float dt);
void Show(Node& node, int loop, float cycleTime, Crossing crossing);
void Finish(Runner& runner, Node& node);
bool TargetsAlive(const Node& node);
int LastLoop(const Node& node);
// Runs a callback through the engine's guard; an empty one is skipped.
void Call(const std::function<void()>& fn);

} // namespace Engine::TweenDetail

namespace Engine {
// Internal: turns nodes into handles and back.
struct TweenAccess {
    static Tween Handle(const TweenDetail::Node& node) { return Tween(node.index, node.generation); }
    static Sequence SequenceHandle(const TweenDetail::Node& node) {
        return Sequence(node.index, node.generation);
    }
    static TweenDetail::Node* Resolve(const Tween& tween) {
        return TweenDetail::Runner::Get().Resolve(tween._index, tween._generation);
    }
};
} // namespace Engine
