#include "engine/async/Task.h"

#include "engine/core/Component.h"

namespace Engine::Detail {

namespace {
PromiseBase* runningBody = nullptr; // innermost task body on the call stack

const ObjectControl* RunningHook() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->HookOwnerRef().ControlBlock() : nullptr;
}
} // namespace

PromiseBase::PromiseBase() {
    const ObjectControl* hook = RunningHook();
    // Created by a task body, and no other hook has started since that body entered.
    if (runningBody && hook == runningBody->_hookAtEntry) {
        _owner = runningBody->_owner;
        _owned = runningBody->_owned;
        _ownerLost = runningBody->_ownerLost;
        return;
    }
    if (!hook) return;
    _owner = Ref<Object>(Runtime::Current().HookOwnerRef());
    _owned = true;
}

void PromiseBase::unhandled_exception() {
    _error = std::current_exception();
    try {
        throw;
    } catch (const OperationCanceledException&) {
        _canceled = true;
    } catch (...) {
    }
}

void PromiseBase::EnterBody() {
    if (runningBody == this) return;
    _outer = runningBody;
    runningBody = this;
    _hookAtEntry = RunningHook();
    _inBody = true;
}

void PromiseBase::LeaveBody() {
    if (runningBody != this) return;
    runningBody = _outer;
    _outer = nullptr;
    _inBody = false;
}

void PromiseBase::RethrowIfFailed() {
    if (!_error) return;
    _observed = true;
    std::rethrow_exception(_error);
}

void PromiseBase::ReportUnobserved() {
    if (!IsFaulted() || _observed) return;
    _observed = true;
    Runtime::Guard("a task", [this] { std::rethrow_exception(_error); });
}

void PromiseBase::Finish() noexcept {
    LeaveBody();
    TaskWaitBase* awaiter = std::exchange(_awaiter, nullptr);
    if (!_detached) {
        // Last statement: the awaiter may destroy this frame as it goes on.
        if (awaiter) awaiter->Complete();
        return;
    }
    // Nobody holds a forgotten task, so its frame stays until the awaiter has taken the result.
    if (awaiter) awaiter->Complete();
    ReportUnobserved();
    _self.destroy();
}

void PromiseBase::Destroy() noexcept {
    TaskWaitBase* awaiter = std::exchange(_awaiter, nullptr);
    _self.destroy();
    if (awaiter) awaiter->TaskDestroyed();
}

void TaskWaitBase::TaskDestroyed() {
    _awaited = nullptr;
    Fail(std::make_exception_ptr(BrokenPromiseException()));
}

void PromiseBase::Abandon(PromiseBase* waiting) {
    for (PromiseBase* promise = waiting; promise;) {
        if (promise->_detached) {
            // Destroying the root frame takes the awaited tasks it holds with it.
            promise->Destroy();
            return;
        }
        Wait* up = promise->_awaiter;
        promise = up ? up->Awaiting() : nullptr;
    }
}

} // namespace Engine::Detail
