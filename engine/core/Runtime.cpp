/*
 * Drives the game frame by frame: it advances the clocks, runs hooks, ticks and timers in a fixed
 * order, and creates and destroys scenes and objects along the way. State changes of a behaviour
 * go through RefreshBehaviour, which queues it for RunStarts; RunStarts puts it on the tick lists
 * that Tick walks. Destruction is asked for with RequestDestroy and carried out by FlushDestroys
 * late in the frame. Because hooks may create, switch off or destroy objects, the loops work on
 * moved-out queues or copied lists of Refs and test each Ref before using it.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <utility>

namespace Engine {

Runtime* Runtime::_current = nullptr;

namespace {
// Lists a parent before its children, so a forward walk goes top down and a reverse walk reaches
// children first. The entries are Refs because hooks run during the walk may destroy objects
// further on.
void CollectPreOrder(GameObject& go, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(&go);
    for (Transform* child : go.transform().Children())
        CollectPreOrder(child->gameObject(), out);
}

std::vector<Behaviour*> BehavioursOf(GameObject& go) {
    std::vector<Behaviour*> out;
    for (const auto& c : go.AllComponents())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
    return out;
}

std::vector<Ref<Behaviour>> BehaviourRefs(GameObject& go) {
    std::vector<Ref<Behaviour>> out;
    for (Behaviour* b : BehavioursOf(go))
        out.emplace_back(b);
    return out;
}

// Fills a list the caller keeps, so RefreshHierarchy can reuse its room; BehaviourRefs builds a
// new one each time.
void AppendBehaviourRefs(GameObject& go, std::vector<Ref<Behaviour>>& out) {
    for (const auto& c : go.AllComponents())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
}
} // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock)
    : _clock(clock ? std::move(clock) : std::make_unique<ManualClock>()) {
    // Checked before _current is touched: a constructor that throws never runs the destructor, so
    // the Runtime already running stays registered.
    if (_current) throw InvalidOperationException("Only one Runtime can run at a time");
    _current = this;
    _time.startReal = _clock->Now();
    _lastReal = _time.startReal;
    _dontDestroy = std::make_unique<Scene>("DontDestroyOnLoad");
    CreateScene("Untitled");
}

Runtime::~Runtime() {
    // Objects go first, while _current is still set and the queues still exist, because their
    // OnDisable and OnDestroy hooks may call Current(), set timers or schedule work. What they add
    // is dropped by the clears below.
    DestroyAll();
    for (auto& s : _scheduled)
        s.clear();
    _gameTimers.clear();
    _realTimers.clear();
    _spareTimers.clear();
    _startQueue.clear();
    _batchedActivations.clear();
    _hookOwner = nullptr;
    _current = nullptr;
}

Runtime& Runtime::Current() {
    if (!_current) throw InvalidOperationException("No engine Runtime is running");
    return *_current;
}

bool Runtime::Guard(std::string_view where, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        LogCaught(where);
    }
    return false;
}

void Runtime::LogCaught(std::string_view where) {
    const std::string prefix = "Runtime: " + std::string(where) + " threw ";
    try {
        // A bare rethrow recovers the exception in flight so that it can be sorted by type. With
        // no exception being handled it would end the program, hence the rule to call this only
        // from a catch block.
        throw;
    } catch (const std::exception& e) {
        Debug::Write(LogType::Exception, prefix + ExceptionTypeName(e) + ": " + e.what());
    } catch (...) {
        Debug::LogError(prefix + "something that is not a std::exception");
    }
}

// ---------------------------------------------------------------- driving

void Runtime::Step() {
    // Only a manual clock is pushed forward; with another clock the frame simply covers the time
    // that has passed since the last one.
    if (ManualClock* manual = manualClock()) manual->Advance(_frameDuration);
    Frame();
}

void Runtime::Step(double seconds) {
    if (ManualClock* manual = manualClock()) manual->Advance(seconds);
    Frame();
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        Step();
}

void Runtime::RunFor(double seconds) {
    // The small slack absorbs rounding: sixty steps of 1/60 may add up to slightly less than 1.0,
    // and without it RunFor(1.0) could run a 61st frame.
    const double end = _clock->Now() + seconds - 1e-9;
    while (_clock->Now() < end)
        Step();
}

bool Runtime::RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
    const double end = _clock->Now() + limitSeconds;
    // The predicate is asked before the limit is looked at, so a condition met by the very last
    // frame still counts, and one that holds at once runs no frame.
    while (!predicate()) {
        if (_clock->Now() >= end) return false;
        Step();
    }
    return true;
}

double Runtime::Now(TimeBase base) const {
    // Game time moves only in AdvanceTime and so stands still within a frame, while real time is
    // read from the clock at each call.
    return base == TimeBase::Game ? _time.time : _clock->Now() - _time.startReal;
}

void Runtime::AdvanceTime() {
    const double now = _clock->Now();
    const float unscaled = static_cast<float>(now - _lastReal);
    _lastReal = now;
    _time.unscaledDeltaTime = unscaled;
    // The cap comes before the scale. After a 0.5 s hitch with the default cap of 1/3, deltaTime
    // is 0.333 at scale 1 and 0.667 at scale 2, while unscaledDeltaTime stays 0.5. Game time
    // therefore falls behind real time for good.
    _time.deltaTime = std::min(unscaled, _time.maximumDeltaTime) * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.unscaledTime = now - _time.startReal;
    // The first frame has no history and takes deltaTime as it is. Later ones move a fifth of the
    // way: from 0.016 with a deltaTime of 0.036 the result is 0.0128 + 0.0072 = 0.020.
    _time.smoothDeltaTime =
        _frameCount <= 1 ? _time.deltaTime : 0.8f * _time.smoothDeltaTime + 0.2f * _time.deltaTime;
}

void Runtime::Frame() {
    _inFrame = true;
    ++_frameCount;
    AdvanceTime();
    RunPhase(FramePhase::Input);

    // Fixed time catches up with game time in whole steps. With 60 frames a second and steps of
    // 0.02, the first frame (0.0167) runs none and the second (0.0333) runs one, leaving 0.0133
    // for later. The cap on deltaTime also limits how many steps a hitch can cause. A time scale
    // of 0 stops the steps, and fixedDeltaTime must be above zero for the loop to end.
    while (_time.fixedTime + _time.fixedDeltaTime <= _time.time + 1e-9) {
        _time.fixedTime += _time.fixedDeltaTime;
        _time.inFixedStep = true;
        RunStarts();
        Tick(FramePhase::FixedUpdate);
        RunPhase(FramePhase::FixedUpdate);
        _time.inFixedStep = false;
    }

    RunStarts();
    Tick(FramePhase::Update);
    RunPhase(FramePhase::Update);

    // Set by hand because the timers run before RunPhase, and their callbacks should read Timers
    // from CurrentPhase().
    _phase = FramePhase::Timers;
    RunTimers();
    RunPhase(FramePhase::Timers);

    Tick(FramePhase::LateUpdate);
    RunPhase(FramePhase::LateUpdate);

    _phase = FramePhase::EndOfFrame;
    // Flushed twice: objects destroyed during the frame are gone before the end-of-frame hooks
    // look at the world, and those the hooks destroy are gone before Render. Requests made in
    // Render wait for the next frame's flush.
    FlushDestroys();
    RunPhase(FramePhase::EndOfFrame);
    FlushDestroys();

    RunPhase(FramePhase::Render);
    _inFrame = false;
}

void Runtime::RunPhase(FramePhase phase) {
    _phase = phase;
    _phaseHooks[static_cast<int>(phase)].Invoke("frame hook");
    RunScheduled(phase);
}

// The lists' room is kept from frame to frame (taken, not shared, so that a nested frame run
// by a callback is safe), so that scheduled work costs no allocation in a steady frame.
void Runtime::RunScheduled(FramePhase phase) {
    auto& queue = _scheduled[static_cast<int>(phase)];
    if (queue.empty()) return;
    // The waiting work is moved out before any of it runs, so a callback that schedules for this
    // same phase adds to the emptied queue and runs when the phase next comes round, not in this
    // loop.
    std::vector<Scheduled> items = std::exchange(queue, std::move(_runningScheduled));
    std::vector<Scheduled> later = std::move(_laterScheduled);
    queue.clear();
    later.clear();
    for (auto& item : items) {
        // Work with a minFrame of 12 met in frame 10 is put aside, and again in frame 11, then
        // runs in frame 12.
        if (item.minFrame > _frameCount)
            later.push_back(std::move(item));
        else
            Guard("scheduled callback", [&item] { item.fn(); });
    }
    items.clear();
    _runningScheduled = std::move(items);
    if (!later.empty()) {
        // The deferred ones stay ahead of those the callbacks added.
        for (auto& added : queue)
            later.push_back(std::move(added));
        queue.swap(later);
        later.clear();
    }
    _laterScheduled = std::move(later);
}

void Runtime::RunTimers() {
    RunTimers(_gameTimers, Now(TimeBase::Game));
    RunTimers(_realTimers, Now(TimeBase::Real));
}

void Runtime::RunTimers(Timers& timers, double now) {
    // The list's room is kept from frame to frame, so that due timers cost no allocation.
    std::vector<std::pair<double, std::uint64_t>> due = std::move(_dueTimers);
    due.clear();
    // Keys sort by due time, then by the order of setting, so the scan can stop at the first timer
    // that is not due. Keys are collected before anything runs because callbacks may add or take
    // timers. A cancelled timer stays in the map until its time comes and is then only recycled.
    for (auto& [key, timer] : timers) {
        if (key.first > now + 1e-9) break;
        // A timer set in frame 8 has minFrame 9: even if its time has come it is passed over in
        // frame 8 and stays in the map.
        if (timer.minFrame <= _frameCount || !*timer.live) due.push_back(key);
    }
    for (const auto& key : due) {
        // Looked up again because a callback that ran a nested frame may already have taken this
        // timer.
        auto it = timers.find(key);
        if (it == timers.end()) continue;
        Timers::node_type node = timers.extract(it);
        Timer& timer = node.mapped();
        // The flag drops before the callback runs, so Pending() is false inside it and cancelling
        // from there has no effect.
        if (*timer.live) {
            *timer.live = false;
            Guard("timer", [&timer] { timer.fn(); });
        }
        Recycle(std::move(node));
    }
    _dueTimers = std::move(due);
}

void Runtime::Recycle(Timers::node_type node) {
    Timer& timer = node.mapped();
    timer.fn.Reset(); // what the callback captured goes now, as it did when the timer was freed
    if (timer.live.use_count() != 1) timer.live.reset(); // a handle still reads this flag
    _spareTimers.push_back(std::move(node));
}

// ---------------------------------------------------------------- scenes

Scene& Runtime::CreateScene(const std::string& name) {
    _scenes.push_back(std::make_unique<Scene>(name));
    // Also applies after the last scene was unloaded, since UnloadScene then leaves the active
    // scene null; ActiveScene() relies on this to make a new one on demand.
    if (!_activeScene) _activeScene = _scenes.back().get();
    return *_scenes.back();
}

Scene& Runtime::ActiveScene() {
    if (!_activeScene) return CreateScene("Untitled");
    return *_activeScene;
}

void Runtime::SetActiveScene(Scene& scene) {
    if (&scene == _dontDestroy.get())
        throw InvalidOperationException("DontDestroyOnLoad cannot be the active scene");
    _activeScene = &scene;
}

Scene* Runtime::FindScene(const std::string& name) {
    // When names repeat, the scene loaded first wins; the persistent scene is considered only
    // after the loaded ones.
    for (auto& s : _scenes)
        if (s->name() == name) return s.get();
    return name == _dontDestroy->name() ? _dontDestroy.get() : nullptr;
}

std::vector<Scene*> Runtime::Scenes() {
    std::vector<Scene*> out;
    for (auto& s : _scenes)
        out.push_back(s.get());
    out.push_back(_dontDestroy.get());
    return out;
}

void Runtime::UnloadScene(Scene& scene) {
    if (&scene == _dontDestroy.get()) throw InvalidOperationException("DontDestroyOnLoad cannot be unloaded");
    scene._loaded = false;
    // A copy, because destroying a root removes it from the scene's own list while this loop runs.
    auto roots = scene._roots;
    for (GameObject* root : roots) {
        if (Ref<GameObject> ref(root); ref) {
            root->MarkDestroyRequested();
            DestroyObjectNow(*root);
        }
    }
    // The scene must be one that this Runtime holds, as the result is used without a test for the
    // end.
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    // Ownership is held until the function returns, so the address can still be compared with the
    // active scene below.
    std::unique_ptr<Scene> gone = std::move(*it);
    _scenes.erase(it);
    if (_activeScene == gone.get()) _activeScene = _scenes.empty() ? nullptr : _scenes.front().get();
}

void Runtime::DontDestroyOnLoad(GameObject& go) {
    // Any object of a hierarchy moves the whole of it, starting from its root.
    GameObject& root = go.transform().root()->gameObject();
    if (root.scene() == _dontDestroy.get()) return;
    // Must come before the scene pointers change, because RemoveRoot finds the list to edit
    // through the object's current scene.
    RemoveRoot(root);
    std::vector<Ref<GameObject>> all;
    CollectPreOrder(root, all);
    for (auto& g : all)
        g->_scene = _dontDestroy.get();
    AddRoot(root, *_dontDestroy);
}

void Runtime::AddRoot(GameObject& go, Scene& scene) {
    go._scene = &scene;
    scene._roots.push_back(&go);
}

void Runtime::RemoveRoot(GameObject& go) {
    if (!go._scene) return;
    auto& roots = go._scene->_roots;
    auto it = std::find(roots.begin(), roots.end(), &go);
    if (it != roots.end()) roots.erase(it);
}

// ---------------------------------------------------------------- hooks

Listeners::Id Runtime::AddPhaseHook(FramePhase phase, InlineCallback fn) {
    return _phaseHooks[static_cast<int>(phase)].Add(std::move(fn));
}

void Runtime::RemovePhaseHook(FramePhase phase, Listeners::Id id) {
    _phaseHooks[static_cast<int>(phase)].Remove(id);
}

void Runtime::Schedule(FramePhase phase, InlineCallback fn, int minFrame) {
    _scheduled[static_cast<int>(phase)].push_back({std::move(fn), minFrame});
}

TimerHandle Runtime::After(TimeBase base, double seconds, InlineCallback fn) {
    auto& timers = base == TimeBase::Game ? _gameTimers : _realTimers;
    // A negative delay counts as zero. The running number keeps keys unique, so two timers due at
    // the same moment both stay in the map and fire in the order they were set.
    const std::pair<double, std::uint64_t> key(Now(base) + std::max(0.0, seconds), ++_timerSeq);
    if (_spareTimers.empty()) {
        auto live = std::make_shared<bool>(true);
        timers.emplace(key, Timer{std::move(fn), live, _frameCount + 1});
        return TimerHandle(std::move(live));
    }
    Timers::node_type node = std::move(_spareTimers.back());
    _spareTimers.pop_back();
    // A key may be changed only while its node is outside a map; inserting the node afterwards
    // needs no allocation.
    node.key() = key;
    Timer& timer = node.mapped();
    timer.fn = std::move(fn);
    // Recycle leaves a flag here only when no handle shares it. Reusing a shared one would let the
    // handle of a spent timer cancel this new one.
    if (timer.live)
        *timer.live = true;
    else
        timer.live = std::make_shared<bool>(true);
    timer.minFrame = _frameCount + 1;
    TimerHandle handle(timer.live);
    timers.insert(std::move(node));
    return handle;
}

// ---------------------------------------------------------------- life cycle

template <class F> void Runtime::RunHook(Behaviour& b, F&& hook, const char* name) {
    // Hooks nest, for example when an Awake activates another object. Keeping the outer owner here
    // and putting it back afterwards, even after a throw, keeps HookOwner() right for the rest of
    // the outer hook.
    Ref<Behaviour> previous = std::move(_hookOwner);
    _hookOwner = Ref<Behaviour>(&b);
    try {
        hook(b);
    } catch (...) {
        LogCaught(std::string(name) + " of " + b.ToString());
    }
    _hookOwner = std::move(previous);
}

void Runtime::CallHook(Behaviour& b, void (Behaviour::*hook)(), const char* name) {
    RunHook(
        b, [hook](Behaviour& target) { (target.*hook)(); }, name);
}

Runtime::OwnerScope::OwnerScope(Behaviour* owner) : _previous(std::move(Current()._hookOwner)) {
    Current()._hookOwner = Ref<Behaviour>(owner);
}

Runtime::OwnerScope::~OwnerScope() {
    // The Runtime may have ended before the scope does, so this asks TryCurrent, which gives null
    // where Current would throw.
    if (Runtime* rt = TryCurrent()) rt->_hookOwner = std::move(_previous);
}

// Brings one behaviour in line with its enabled flag and its object's activity, and does nothing
// when they already agree. A disabled behaviour on an active object still gets Awake; OnEnable and
// the place in the start queue follow when it is enabled.
void Runtime::RefreshBehaviour(Behaviour& b) {
    Ref<Behaviour> self(&b);
    GameObject& go = b.gameObject();
    if (go.activeInHierarchy() && !b._awoken) {
        if (_batchDepth > 0) {
            // The object is noted rather than the behaviour; EndBatch goes through all its
            // behaviours and comes back here.
            _batchedActivations.emplace_back(&go);
            return;
        }
        // Set before the call, so that a refresh started from inside Awake does not run Awake a
        // second time.
        b._awoken = true;
        CallHook(b, &Behaviour::Awake, "Awake");
        if (!self) return;
    }
    // Worked out after Awake, which may have disabled the behaviour or deactivated its object.
    const bool want = b._enabled && b._awoken && go.activeInHierarchy();
    if (want == b._activeAndEnabled) return;
    // Updated before the hooks below, so that a nested refresh compares against the new state and
    // does not repeat them.
    b._activeAndEnabled = want;
    if (want) {
        // One that has started before ticks again at once; a new one waits in the queue, and its
        // flag keeps it from being queued twice if it is switched off and on before Start.
        if (b._started) {
            StartTicking(b);
        } else if (!b._startQueued) {
            b._startQueued = true;
            _startQueue.push_back(self);
        }
        CallHook(b, &Behaviour::OnEnable, "OnEnable");
    } else {
        StopTicking(b);
        CallHook(b, &Behaviour::OnDisable, "OnDisable");
    }
}

// The walk's lists come from a stack kept between walks (a hook may activate other objects, so
// walks nest): an object switched on or off in steady play allocates nothing.
void Runtime::RefreshHierarchy(GameObject& root) {
    if (_walkDepth == _walks.size()) _walks.push_back(std::make_unique<Walk>());
    // The reference stays good when a nested walk grows _walks, because each Walk is a separate
    // allocation.
    Walk& walk = *_walks[_walkDepth++];
    struct Leave {
        Walk& walk;
        std::size_t& depth;
        ~Leave() {
            walk.objects.clear();
            walk.behaviours.clear();
            --depth;
        }
    } leave{walk, _walkDepth};
    CollectPreOrder(root, walk.objects);
    for (auto& go : walk.objects) {
        if (!go) continue;
        // Read when the object's turn comes, since hooks of earlier objects may have changed it.
        // The cached value is the last state seen, so OnDeactivated fires only on a change from
        // active to inactive, and before the OnDisable hooks.
        const bool active = go->activeInHierarchy();
        const bool wasActive = go->_activeCache;
        go->_activeCache = active;
        if (wasActive && !active) go->_onDeactivated.Invoke("OnDeactivated");
        walk.behaviours.clear();
        AppendBehaviourRefs(*go, walk.behaviours);
        for (auto& b : walk.behaviours)
            if (b) RefreshBehaviour(*b);
    }
}

Runtime::ActivationBatch::ActivationBatch() {
    ++Current()._batchDepth;
}

Runtime::ActivationBatch::~ActivationBatch() {
    Runtime& rt = Current();
    if (--rt._batchDepth == 0) rt.EndBatch();
}

void Runtime::EndBatch() {
    // Moved out first: the depth is back at zero, and an Awake run below may open a batch of its
    // own that fills the member list again.
    auto pending = std::move(_batchedActivations);
    _batchedActivations.clear();
    std::vector<const GameObject*> seen;
    for (auto& go : pending) {
        // An object with three behaviours is noted three times, once by each refresh, but needs
        // only one pass.
        if (!go || std::find(seen.begin(), seen.end(), go.Get()) != seen.end()) continue;
        seen.push_back(go.Get());
        for (auto& b : BehaviourRefs(*go))
            if (b) RefreshBehaviour(*b);
    }
}

void Runtime::RunStarts() {
    // A Start may enable further behaviours; they join the emptied queue and are started in this
    // same call.
    while (!_startQueue.empty()) {
        auto batch = std::move(_startQueue);
        _startQueue.clear();
        for (auto& ref : batch) {
            Behaviour* b = ref.TryGet();
            if (!b) continue;
            b->_startQueued = false;
            // One switched off before its turn is dropped without Start. Its queued flag is
            // already cleared, so enabling it again puts it back in the queue.
            if (!b->_activeAndEnabled || b->_started) continue;
            b->_started = true;
            CallHook(*b, &Behaviour::Start, "Start");
            // Start may have destroyed or disabled the behaviour, so the Ref is tested before b is
            // read. If Start switched it off and on again it is already listed, and StartTicking
            // skips it.
            if (ref && b->_activeAndEnabled) StartTicking(*b);
        }
    }
}

namespace {
// Indexed by slot; the order has to match TickSlot, TickHook and _tickLists.
constexpr const char* TickHookNames[3] = {"FixedUpdate", "Update", "LateUpdate"};

int TickSlot(FramePhase phase) {
    return phase == FramePhase::FixedUpdate ? 0 : phase == FramePhase::Update ? 1 : 2;
}
} // namespace

Runtime::Hook Runtime::TickHook(int slot) {
    return slot == 0 ? &Behaviour::FixedUpdate : slot == 1 ? &Behaviour::Update : &Behaviour::LateUpdate;
}

void Runtime::StartTicking(Behaviour& b) {
    for (int slot = 0; slot < 3; ++slot) {
        // SIZE_MAX means not listed. A hook already noted as empty is not listed either, which
        // saves calling it each frame.
        if (b._tickSlots[slot] != SIZE_MAX || b._emptyTicks[slot]) continue;
        TickList& list = _tickLists[slot];
        // A behaviour switched off and on between two passes takes back the room it left.
        if (!list.walking) CompactTicking(list, slot);
        b._tickSlots[slot] = list.items.size();
        list.items.push_back(&b);
    }
}

void Runtime::StopTicking(Behaviour& b) {
    for (int slot = 0; slot < 3; ++slot)
        StopTicking(b, slot);
}

void Runtime::StopTicking(Behaviour& b, int slot) {
    std::size_t& at = b._tickSlots[slot];
    if (at == SIZE_MAX) return;
    // The slot is nulled, not erased, so the positions stored in the other behaviours stay true
    // and a pass in progress neither skips nor repeats one.
    _tickLists[slot].items[at] = nullptr;
    _tickLists[slot].dirty = true;
    at = SIZE_MAX;
}

void Runtime::Tick(FramePhase phase) {
    _phase = phase;
    const int slot = TickSlot(phase);
    const Hook hook = TickHook(slot);
    TickList& list = _tickLists[slot];
    // The count is fixed up front, so behaviours added by a hook sit past it and get their first
    // tick in the next pass. Access is by index because such additions may move the vector's
    // storage.
    const std::size_t count = list.items.size();
    list.walking = true;
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list.items[i];
        if (!b) continue;
        CallHook(*b, hook, TickHookNames[slot]);
        // Still listed means still alive: only then is its note read.
        if (list.items[i] == b && b->_emptyTicks[slot]) StopTicking(*b, slot);
    }
    list.walking = false;
    CompactTicking(list, slot);
}

// Closes the gaps while keeping the order and rewrites the stored positions: [A, null, C] becomes
// [A, C], and C's slot goes from 2 to 1. It must not run during a pass, which relies on fixed
// positions.
void Runtime::CompactTicking(TickList& list, int slot) {
    if (!list.dirty) return;
    list.dirty = false;
    std::size_t out = 0;
    for (Behaviour* b : list.items) {
        if (!b) continue;
        b->_tickSlots[slot] = out;
        list.items[out++] = b;
    }
    list.items.resize(out);
}

// ---------------------------------------------------------------- destruction

void Runtime::RequestDestroy(Object& object) {
    if (object.IsDestroyed()) return;
    object.MarkDestroyRequested();
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        std::vector<Ref<GameObject>> all;
        CollectPreOrder(*go, all);
        for (auto& g : all) {
            g->MarkDestroyRequested();
            for (const auto& c : g->AllComponents())
                c->MarkDestroyRequested();
        }
    }
    // The whole hierarchy is marked at once, but only the requested object is queued, since
    // DestroyObjectNow walks its descendants itself.
    _destroyQueue.emplace_back(&object);
}

void Runtime::FlushDestroys() {
    // OnDisable and OnDestroy hooks may request more destruction, so this repeats until nothing is
    // queued. A Ref reads empty when an earlier entry already took the object, such as a child
    // queued after its parent.
    while (!_destroyQueue.empty()) {
        auto batch = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& ref : batch)
            if (ref) DestroyObjectNow(*ref);
    }
}

void Runtime::DestroyObjectNow(Object& object) {
    object.MarkDestroyRequested();
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        Ref<GameObject> self(go);
        std::vector<Ref<GameObject>> all;
        CollectPreOrder(*go, all);
        for (auto& g : all) {
            if (!g) continue;
            g->MarkDestroyRequested();
            if (g->_activeCache) {
                g->_activeCache = false;
                g->_onDeactivated.Invoke("OnDeactivated");
            }
            for (auto& b : BehaviourRefs(*g)) {
                if (!b || !b->_activeAndEnabled) continue;
                // Clearing the flag and refreshing takes the usual way out: the behaviour leaves
                // the tick lists and gets OnDisable before its memory goes.
                b->_enabled = false;
                RefreshBehaviour(*b);
            }
        }
        // A second pass, so that the whole hierarchy has been switched off before the first
        // OnDestroy runs. Behaviours that never had Awake get no OnDestroy.
        for (auto& g : all) {
            if (!g) continue;
            for (auto& b : BehaviourRefs(*g))
                if (b && b->_awoken) CallHook(*b, &Behaviour::OnDestroy, "OnDestroy");
        }
        if (!self) return; // a hook destroyed it already
        // Walked backwards, so children are marked destroyed before their parents: A, B, C is
        // handled as C, B, A.
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (!*it) continue;
            GameObject& g = **it;
            for (const auto& c : g.AllComponents())
                c->DestroyNow();
            g.DestroyNow();
        }
        Transform& t = go->transform();
        // The object must leave its parent's child list, or the scene's root list if it has no
        // parent, before it is deleted, or that list would keep a dangling pointer.
        if (t._parent) {
            auto& siblings = t._parent->_children;
            siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
            t._parent = nullptr;
        } else {
            RemoveRoot(*go);
        }
        delete go;
        return;
    }
    if (auto* c = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Runtime: destroying the Transform component is not permitted; destroy its game "
                            "object instead.");
            return;
        }
        Ref<Component> ref(c);
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            if (b->_activeAndEnabled) {
                b->_enabled = false;
                RefreshBehaviour(*b);
            }
            if (ref && b->_awoken) CallHook(*b, &Behaviour::OnDestroy, "OnDestroy");
        }
        // OnDisable or OnDestroy may have destroyed this component already, and then there is
        // nothing left to remove.
        if (!ref) return;
        c->DestroyNow();
        c->gameObject().RemoveComponent(c);
        return;
    }
    object.DestroyNow();
}

void Runtime::DestroyAll() {
    // Scenes() lists the persistent scene last, so its objects outlive those of the ordinary
    // scenes.
    std::vector<Scene*> scenes = Scenes();
    for (Scene* scene : scenes) {
        auto roots = scene->_roots;
        for (GameObject* root : roots) {
            if (Ref<GameObject>(root)) DestroyObjectNow(*root);
        }
    }
}

void Runtime::Quit() {
    if (_quitting) return;
    // Set before the hooks run, so a hook that calls Quit again returns at once and IsQuitting()
    // is already true for them.
    _quitting = true;
    for (const Ref<Behaviour>& b : AwokenBehaviours())
        if (b) CallHook(*b, &Behaviour::OnApplicationQuit, "OnApplicationQuit");
    _onQuit.Invoke("OnQuit");
}

void Runtime::Pause(bool paused) {
    if (_paused == paused) return;
    // Changed before the hooks and listeners run, so they read the new state from IsPaused().
    _paused = paused;
    for (const Ref<Behaviour>& b : AwokenBehaviours())
        if (b)
            RunHook(
                *b, [paused](Behaviour& target) { target.OnApplicationPause(paused); }, "OnApplicationPause");
    _onPause.Invoke("OnPause");
}

// A snapshot taken before the first hook is called. It includes disabled behaviours and those on
// inactive objects, as long as they have had Awake.
std::vector<Ref<Behaviour>> Runtime::AwokenBehaviours() {
    std::vector<Ref<Behaviour>> out;
    for (Scene* scene : Scenes())
        for (GameObject* root : std::vector<GameObject*>(scene->_roots)) {
            std::vector<Ref<GameObject>> all;
            CollectPreOrder(*root, all);
            for (auto& g : all)
                for (auto& b : BehaviourRefs(*g))
                    if (b && b->_awoken) out.push_back(b);
        }
    return out;
}

} // namespace Engine
