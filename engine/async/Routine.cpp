/*
 * Drives each routine as a stack of coroutine frames. Step resumes the innermost frame, then
 * learns from its promise whether it failed, ended, asked for a wait or yielded a nested routine.
 * A wait goes to Schedule, which calls Step again later; the other outcomes are settled without
 * leaving Step. Running() owns the runners and handles point to them weakly, so IsRunning turns
 * false once Finish has dropped a runner and its last user lets go.
 */
#include "engine/async/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <vector>

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this == &other) return *this;
    if (_handle) _handle.destroy();
    _handle = std::exchange(other._handle, {});
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

namespace Detail {

// One started routine: the stack of routine frames it runs (the innermost last) and its next step.
class RoutineRunner : public std::enable_shared_from_this<RoutineRunner> {
public:
    RoutineRunner(Behaviour& owner, Routine routine) : _owner(&owner) {
        // A default or moved-from Routine has no frame to resume; it is refused before the runner
        // is listed.
        if (!routine._handle) throw ArgumentNullException("routine");
        _stack.push_back(std::move(routine));
    }
    void Begin();
    void Stop();
    bool RunsOn(const Behaviour& owner) const { return _owner.TryGet() == &owner; }

private:
    void Step();
    void Finish();

    Ref<Behaviour> _owner;
    std::vector<Routine> _stack;
    PendingCall _next;
    Listeners::Id _onDestroyed = 0;
    Listeners::Id _onDeactivated = 0;
    bool _stepping = false;
    bool _stopped = false;
    bool _finished = false;
};

namespace {
std::vector<std::shared_ptr<RoutineRunner>>& Running() {
    static std::vector<std::shared_ptr<RoutineRunner>> running;
    return running;
}
} // namespace

// Kept out of the constructor because Step calls shared_from_this, which needs a shared_ptr to own
// the runner already. The listeners go in before the first step, so a step that deactivates its
// own object stops the routine too.
void RoutineRunner::Begin() {
    _onDestroyed = _owner->OnDestroyed().Add([this] { Stop(); });
    _onDeactivated = _owner->gameObject().OnDeactivated().Add([this] { Stop(); });
    Step();
}

void RoutineRunner::Stop() {
    _stopped = true;
    // A step that stops its own routine is still on the stack: the frames go when it returns.
    if (!_stepping) Finish();
}

void RoutineRunner::Step() {
    std::shared_ptr<RoutineRunner> self = shared_from_this(); // Finish drops it from the running list
    _stepping = true;
    while (!_stopped && !_stack.empty()) {
        auto frame = _stack.back()._handle;
        {
            // Tasks a step starts belong to the routine's behaviour, as if started in its hook.
            Runtime::OwnerScope owner(_owner.TryGet());
            frame.resume();
        }
        if (_stopped) break;
        Routine::promise_type& promise = frame.promise();
        // The error is not passed to the routine that yielded this one: if A waits on B and B
        // throws, both end, and a try block in A does not see it.
        if (promise._error) {
            Runtime::Guard("a routine", [&] { std::rethrow_exception(promise._error); });
            break;
        }
        if (frame.done()) {
            _stack.pop_back(); // the caller goes on at once
            continue;
        }
        // The exchange empties _wait, so a nested routine yielded by the next step is not mistaken
        // for the old wait.
        if (std::optional<WaitPlan> wait = std::exchange(promise._wait, std::nullopt)) {
            _next = Schedule(
                *wait, [this] { Step(); }, [this] { Stop(); });
            // Cleared before returning, so a Stop that arrives during the wait finishes at once.
            _stepping = false;
            return;
        }
        Routine nested = std::move(promise._nested);
        // Yielding an empty Routine pushes nothing, and the loop resumes the same frame straight
        // away.
        if (nested._handle) _stack.push_back(std::move(nested));
    }
    _stepping = false;
    Finish();
}

void RoutineRunner::Finish() {
    if (_finished) return;
    // Set first, because locals unwinding below may stop this routine again.
    _finished = true;
    _next.Cancel();
    if (Behaviour* owner = _owner.TryGet()) {
        owner->OnDestroyed().Remove(_onDestroyed);
        owner->gameObject().OnDeactivated().Remove(_onDeactivated);
    }
    // Innermost first, so that a nested routine's locals unwind before its caller's.
    while (!_stack.empty())
        _stack.pop_back();
    auto& running = Running();
    // Kept last, since the erase may release the runner's final owner.
    running.erase(
        std::remove_if(running.begin(), running.end(), [this](const auto& r) { return r.get() == this; }),
        running.end());
}

} // namespace Detail

namespace Routines {

RoutineHandle Start(Behaviour& owner, Routine routine) {
    if (owner.IsDestroyed())
        throw InvalidOperationException("Cannot start a routine on a destroyed " + owner.ToString());
    if (!owner.gameObject().activeInHierarchy())
        throw InvalidOperationException("Cannot start a routine on " + owner.ToString() +
                                        ": its game object is inactive");
    auto runner = std::make_shared<Detail::RoutineRunner>(owner, std::move(routine));
    // Listed before Begin, so a routine that ends within its first step can take itself out again.
    Detail::Running().push_back(runner);
    runner->Begin();
    return RoutineHandle(runner);
}

void Stop(const RoutineHandle& handle) {
    if (std::shared_ptr<Detail::RoutineRunner> runner = handle._runner.lock()) runner->Stop();
}

void StopAll(Behaviour& owner) {
    // Collected first, because each Stop can erase from Running() and would upset a loop over it.
    std::vector<std::shared_ptr<Detail::RoutineRunner>> mine;
    for (const auto& runner : Detail::Running())
        if (runner->RunsOn(owner)) mine.push_back(runner);
    for (const auto& runner : mine)
        runner->Stop();
}

} // namespace Routines

} // namespace Engine
