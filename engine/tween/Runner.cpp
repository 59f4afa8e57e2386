#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/detail/TweenNode.h"

#include <algorithm>

namespace Engine::TweenDetail {

namespace {
// The runner belongs to one Runtime at a time. It learns that its Runtime is going away from a
// hidden object kept across scene loads: a Runtime destroys every object as it shuts down.
Ref<GameObject>& Sentinel() {
    static Ref<GameObject> sentinel;
    return sentinel;
}

// Targets are spread over the heap; asking for the memory of the targets a few tweens ahead
// hides most of the wait for it. Only addresses held in the node are used, so this never stalls.
void PrefetchTarget(const Node& node) {
    const char* object = reinterpret_cast<const char*>(node.target.Unchecked());
    if (!object) return;
    __builtin_prefetch(node.target.ControlBlock());
    for (int line = 0; line < 4; ++line)
        __builtin_prefetch(object + 64 * line);
}

void MarkKilled(Node& node) {
    node.killed = true;
    node.playing = false;
    for (SequenceItem& item : node.items)
        if (item.child) MarkKilled(*item.child);
}
} // namespace

Runner& Runner::Get() {
    static Runner runner;
    return runner;
}

void Runner::Attach() {
    if (Sentinel()) return;
    Runtime& runtime = Runtime::Current();
    GameObject* sentinel = GameObject::Create("[Tweens]");
    runtime.DontDestroyOnLoad(*sentinel);
    sentinel->SetActive(false);
    sentinel->OnDestroyed().Add([this] { Detach(); });
    Sentinel() = sentinel;
    _runtime = &runtime;
    _hook = runtime.AddPhaseHook(FramePhase::Update, [this] { Tick(); });
}

void Runner::Detach() {
    if (_runtime) _runtime->RemovePhaseHook(FramePhase::Update, _hook);
    _runtime = nullptr;
    _active.clear();
    _compact = false;
    for (Node& node : _nodes)
        if (node.inUse && !node.nested) Recycle(node);
}

Node& Runner::Create(Kind kind, float duration) {
    Attach();
    std::uint32_t index;
    if (_free.empty()) {
        index = static_cast<std::uint32_t>(_nodes.size());
        _nodes.emplace_back().index = index;
    } else {
        index = _free.back();
        _free.pop_back();
    }
    Node& node = _nodes[index];
    node.inUse = true;
    node.kind = kind;
    node.duration = std::max(0.0f, duration);
    if (kind == Kind::Sequence) node.ease = Ease::Linear;
    _active.push_back(&node);
    return node;
}

Node* Runner::Resolve(std::uint32_t index, std::uint32_t generation) {
    if (index >= _nodes.size()) return nullptr;
    Node* node = &_nodes[index];
    if (node->generation != generation || !node->inUse || node->killed) return nullptr;
    return node;
}

void Runner::Kill(Node& node) {
    if (node.killed) return;
    MarkKilled(node);
    _compact = true;
    const std::function<void()> onKill = std::move(node.onKill);
    Call(onKill);
}

void Runner::Complete(Node& node) {
    if (node.killed || node.nested) return;
    node.delayElapsed = node.delay;
    if (!node.started) Begin(node);
    const int last = LastLoop(node);
    Show(node, last, node.duration, Crossing::Silent);
    if (node.killed) return;
    node.completedLoops = last + 1;
    Finish(*this, node);
}

void Runner::Rewind(Node& node) {
    if (node.killed || node.nested) return;
    if (node.started) Show(node, 0, 0, Crossing::Silent);
    node.completedLoops = 0;
    node.cycleTime = 0;
    node.delayElapsed = 0;
    node.sequenceTime = -1;
    node.playing = false;
}

void Runner::Nest(Node& sequence, Node& child, float at) {
    if (&child == &sequence) throw InvalidOperationException("A sequence cannot contain itself");
    if (sequence.started || sequence.nested)
        throw InvalidOperationException("Tweens are added to a sequence before it starts or is nested");
    if (child.nested || child.started || child.delayElapsed > 0)
        throw InvalidOperationException("A tween joins one sequence only, before it has played");
    child.nested = true;
    _compact = true;
    child.parent = &sequence;
    child.playing = true;
    if (child.loops < 0) child.loops = 1;
    const float span = child.delay + child.duration * static_cast<float>(child.loops);
    auto place = std::upper_bound(sequence.items.begin(), sequence.items.end(), at,
                                  [](float t, const SequenceItem& item) { return t < item.at; });
    sequence.items.insert(place, SequenceItem{at, &child, {}});
    sequence.duration = std::max(sequence.duration, at + span);
    sequence.lastAddedAt = at;
    sequence.hasTargets = sequence.hasTargets || child.hasTargets;
}

int Runner::ActiveCount() const {
    return static_cast<int>(std::count_if(_active.begin(), _active.end(),
                                          [](const Node* n) { return !n->killed && !n->nested; }));
}

void Runner::Tick() {
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    const std::size_t count = _active.size(); // tweens started during the tick wait for the next one
    for (std::size_t i = 0; i < count && i < _active.size(); ++i) {
        if (i + 6 < count) PrefetchTarget(*_active[i + 6]);
        Node& node = *_active[i];
        if (node.killed || node.nested) continue;
        const bool alive =
            node.kind == Kind::Sequence ? TargetsAlive(node) : !node.hasTargets || node.target.IsAlive();
        if (!alive) {
            Kill(node);
            continue;
        }
        Advance(*this, node, node.timeBase == TimeBase::Real ? real : scaled);
    }
    Compact();
}

void Runner::Compact() {
    if (!_compact) return;
    _compact = false;
    std::size_t kept = 0;
    for (Node* node : _active) {
        // Nested tweens leave with their sequence; one recycled above with its sequence (it was
        // made and nested since the last compaction) must not stay, or it would be freed twice.
        if (node->nested || !node->inUse) continue;
        if (node->killed) {
            Recycle(*node);
            continue;
        }
        _active[kept++] = node;
    }
    _active.resize(kept);
}

void Runner::Recycle(Node& node) {
    for (SequenceItem& item : node.items)
        if (item.child) Recycle(*item.child);
    std::vector<SequenceItem> items = std::move(node.items);
    items.clear(); // keeps its storage for the node's next life
    const std::uint32_t index = node.index;
    const std::uint32_t generation = node.generation + 1;
    node = Node{};
    node.items = std::move(items);
    node.index = index;
    node.generation = generation;
    _free.push_back(index);
}

void Call(const std::function<void()>& fn) {
    if (fn) Runtime::Guard("tween callback", fn);
}

} // namespace Engine::TweenDetail
