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
    if (_detached) {
        ReportUnobserved();
        _self.destroy();
        return;
    }
    if (Wait* awaiter = std::exchange(_awaiter, nullptr)) awaiter->Complete();
}

void PromiseBase::Abandon(PromiseBase* waiting) {
    for (PromiseBase* promise = waiting; promise;) {
        if (promise->_detached) {
            // Destroying the root frame takes the awaited tasks it holds with it.
            promise->_self.destroy();
            return;
        }
        Wait* up = promise->_awaiter;
        promise = up ? up->Awaiting() : nullptr;
    }
}

} // namespace Engine::Detail
