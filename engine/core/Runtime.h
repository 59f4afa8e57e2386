#pragma once
// The running engine: one clock, the loaded scenes and the frame loop. One Runtime exists at a
// time (Runtime::Current()); tests make their own with a manual clock and drive it a frame at a
// time.
//
// Each frame: Input -> fixed steps (FixedUpdate) -> Update -> Timers (due timers and resumed
// tasks) -> LateUpdate -> EndOfFrame (deferred destruction, end-of-frame waits) -> Render.
// Pending Start hooks run before the fixed steps and again before Update. A behaviour is ticked
// only after its Start has run. Every hook and callback runs inside a guard that logs what escapes.
#include "engine/core/Clock.h"
#include "engine/core/FramePhase.h"
#include "engine/core/Fwd.h"
#include "engine/core/InlineCallback.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A pending timer; cancelling twice, or after it fired, does nothing.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::shared_ptr<bool> live) : _live(std::move(live)) {}
    void Cancel() {
        if (_live) *_live = false;
    }
    bool Pending() const { return _live && *_live; }

private:
    std::shared_ptr<bool> _live;
};

class Runtime {
public:
    // Uses a manual clock when none is given.
    explicit Runtime(std::unique_ptr<Clock> clock = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The running engine; throws InvalidOperationException when there is none.
    static Runtime& Current();
    static Runtime* TryCurrent() { return _current; }

    // ---- Driving the loop (a manual clock is advanced by the frame duration before each frame)
    void Step();
    void Step(double seconds);
    void RunFrames(int count);
    // Runs frames until `seconds` of real time have passed.
    void RunFor(double seconds);
    // Runs frames until the predicate holds (checked before each frame) or `limitSeconds` of real
    // time have passed; returns whether it held.
    bool RunUntil(const std::function<bool()>& predicate, double limitSeconds);
    double FrameDuration() const { return _frameDuration; }
    void FrameDuration(double seconds) { _frameDuration = seconds; }
    Clock& clock() { return *_clock; }
    ManualClock* manualClock() {
        return _clock->IsManual() ? static_cast<ManualClock*>(_clock.get()) : nullptr;
    }
    bool InFrame() const { return _inFrame; }
    FramePhase CurrentPhase() const { return _phase; }

    // ---- Scenes
    Scene& CreateScene(const std::string& name); // becomes active when it is the first
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene);
    Scene* FindScene(const std::string& name);
    std::vector<Scene*> Scenes(); // loaded scenes in load order, "DontDestroyOnLoad" last
    // Destroys the scene's objects at once and removes it.
    void UnloadScene(Scene& scene);
    void DontDestroyOnLoad(GameObject& root);
    Scene& DontDestroyOnLoadScene() { return *_dontDestroy; }

    // ---- Hooks on phases, timers and one-shot work
    Listeners::Id AddPhaseHook(FramePhase phase, InlineCallback fn);
    void RemovePhaseHook(FramePhase phase, Listeners::Id id);
    // Runs once at the first `phase` of a frame whose number is at least `minFrame`.
    void Schedule(FramePhase phase, InlineCallback fn, int minFrame = 0);
    // Runs at the Timers phase once `seconds` have passed on the time base, never in the frame it
    // was set in (a zero delay lands on the next frame). A steady stream of timers with small
    // callbacks allocates nothing: spent timers are kept for the next ones.
    TimerHandle After(TimeBase base, double seconds, InlineCallback fn);
    double Now(TimeBase base) const;

    // Awake and OnEnable of objects activated inside a batch run when the outermost batch ends,
    // in activation order, so that every object of an instantiated hierarchy exists first.
    class ActivationBatch {
    public:
        ActivationBatch();
        ~ActivationBatch();
        ActivationBatch(const ActivationBatch&) = delete;
        ActivationBatch& operator=(const ActivationBatch&) = delete;
    };

    // OnApplicationQuit on every behaviour, then the quit listeners; further frames still run.
    void Quit();
    bool IsQuitting() const { return _quitting; }
    ListenersView OnQuit() { return ListenersView(_onQuit); }

    // The application went to the background (the window lost its focus or was minimised) or
    // came back: OnApplicationPause(paused) on every awoken behaviour, then the pause listeners
    // (they read IsPaused). Asking for the state it is in already does nothing. Frames still run.
    void Pause(bool paused);
    bool IsPaused() const { return _paused; }
    Listeners& OnPause() { return _onPause; }

    // The behaviour whose hook is running (null outside hooks); tasks started inside a hook stop
    // resuming once that behaviour is destroyed.
    Behaviour* HookOwner() const { return _hookOwner.TryGet(); }
    const Ref<Behaviour>& HookOwnerRef() const { return _hookOwner; }
    // Makes `owner` the hook owner while a callback runs on its behalf (a routine step).
    class OwnerScope {
    public:
        explicit OwnerScope(Behaviour* owner);
        ~OwnerScope();
        OwnerScope(const OwnerScope&) = delete;
        OwnerScope& operator=(const OwnerScope&) = delete;

    private:
        Ref<Behaviour> _previous;
    };

    // Runs fn, logging anything it throws as "Runtime: <where> threw <type>: <text>"; returns
    // false when it threw. A hook's guard names the hook and its behaviour:
    // "Runtime: Update of Tank_3 (Quarvin.Pavrel.Components.CTank) threw std::out_of_range: ...".
    static bool Guard(std::string_view where, const std::function<void()>& fn);
    // Logs the exception being handled in the same form; only inside a catch block.
    static void LogCaught(std::string_view where);

    // ---- Engine internals used by the object model
    void RefreshBehaviour(Behaviour& b);
    void RefreshHierarchy(GameObject& root);
    void RequestDestroy(Object& object);
    void DestroyObjectNow(Object& object);
    void AddRoot(GameObject& go, Scene& scene);
    void RemoveRoot(GameObject& go);
    std::int64_t FrameCount() const { return _frameCount; }

    struct TimeState {
        double time = 0, unscaledTime = 0, fixedTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0;
        float fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f, timeScale = 1;
        double startReal = 0;
        bool inFixedStep = false;
    };
    TimeState& time() { return _time; }
    const TimeState& time() const { return _time; }

private:
    struct Timer {
        InlineCallback fn;
        std::shared_ptr<bool> live;
        std::int64_t minFrame;
    };
    struct Scheduled {
        InlineCallback fn;
        int minFrame;
    };
    using Timers = std::map<std::pair<double, std::uint64_t>, Timer>;

    void Frame();
    void AdvanceTime();
    void RunStarts();
    void Tick(FramePhase phase);
    void RunPhase(FramePhase phase);
    void RunScheduled(FramePhase phase);
    void RunTimers();
    void RunTimers(Timers& timers, double now);
    // Keeps a spent timer's node (and its flag, when no handle shares it) for the next After.
    void Recycle(Timers::node_type node);
    void FlushDestroys();
    void DestroyAll();
    void CallHook(Behaviour& b, void (Behaviour::*hook)(), const char* name);
    // Runs hook(b) as b's engine hook `name`, logging what escapes.
    template <class F> void RunHook(Behaviour& b, F&& hook, const char* name);
    // Every behaviour of the loaded scenes that has awoken, in scene and hierarchy order.
    std::vector<Ref<Behaviour>> AwokenBehaviours();
    void ActivateNow(GameObject& root);
    void EndBatch();

    static Runtime* _current;
    std::unique_ptr<Clock> _clock;
    TimeState _time;
    double _frameDuration = 1.0 / 60.0;
    double _lastReal = 0;
    std::int64_t _frameCount = 0;
    bool _inFrame = false;
    bool _quitting = false;
    bool _paused = false;
    FramePhase _phase = FramePhase::Input;

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _dontDestroy;
    Scene* _activeScene = nullptr;

    // Started, active and enabled behaviours whose hook is not known to be empty; null slots are removed
    // after each pass, so a behaviour can leave the list while it is being walked.
    struct TickList {
        std::vector<Behaviour*> items;
        bool dirty = false;
        bool walking = false; // while its pass runs, slots are only nulled, never moved
    };
    TickList _tickLists[3]; // FixedUpdate, Update, LateUpdate
    using Hook = void (Behaviour::*)();
    static Hook TickHook(int slot);
    void StartTicking(Behaviour& b);
    void StopTicking(Behaviour& b);
    void StopTicking(Behaviour& b, int slot);
    void CompactTicking(TickList& list, int slot);
    std::vector<Ref<Behaviour>> _startQueue;
    std::vector<Ref<Object>> _destroyQueue;
    int _batchDepth = 0;
    std::vector<Ref<GameObject>> _batchedActivations;
    struct Walk {
        std::vector<Ref<GameObject>> objects;
        std::vector<Ref<Behaviour>> behaviours;
    };
    std::vector<std::unique_ptr<Walk>> _walks; // one per nesting level of RefreshHierarchy
    std::size_t _walkDepth = 0;

    std::array<Listeners, FramePhaseCount> _phaseHooks;
    std::array<std::vector<Scheduled>, FramePhaseCount> _scheduled;
    std::vector<Scheduled> _runningScheduled, _laterScheduled; // room reused by RunScheduled
    Timers _gameTimers, _realTimers;
    std::vector<Timers::node_type> _spareTimers;
    std::vector<std::pair<double, std::uint64_t>> _dueTimers; // room reused by RunTimers
    std::uint64_t _timerSeq = 0;
    Listeners _onQuit;
    Listeners _onPause;
    Ref<Behaviour> _hookOwner;
};

} // namespace Engine
