/*
 * Handles and awaiters forward to a shared OperationState, which keeps the result, the error, the
 * callbacks and the suspended awaiters. RunLater makes such a state and schedules the work for the
 * next frame; the work's end calls Succeed or Fail, and both go on to Complete, which runs the
 * callbacks first and then resumes the coroutines.
 */
#include "engine/assets/AsyncOperation.h"

#include "engine/assets/detail/OperationState.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <utility>

namespace Engine {

AsyncOperation::AsyncOperation(std::shared_ptr<Detail::OperationState> state) : _state(std::move(state)) {}

bool AsyncOperation::IsDone() const {
    return _state->Done();
}

std::string AsyncOperation::Error() const {
    if (!_state->Error()) return {};
    try {
        std::rethrow_exception(_state->Error());
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    _state->AddCallback(std::move(callback));
}

Object* AsyncOperation::AssetObject() const {
    return _state->Asset();
}

// The coroutine handle is not carried over, as none is set before suspension; the moved-from
// awaiter is left with a null state, which its destructor checks for.
AsyncOperation::Awaiter::Awaiter(Awaiter&& other) noexcept : _state(std::move(other._state)) {}

AsyncOperation::Awaiter::~Awaiter() {
    // Destroying a waiting coroutine destroys its awaiter too; unlisting it here keeps Complete
    // from resuming a dead frame.
    if (_state && _coroutine) _state->RemoveWaiter(*this);
}

bool AsyncOperation::Awaiter::await_ready() const noexcept {
    return _state->Done();
}

void AsyncOperation::Awaiter::await_suspend(std::coroutine_handle<> coroutine) {
    _coroutine = coroutine;
    _state->AddWaiter(*this);
}

void AsyncOperation::Awaiter::await_resume() const {
    if (_state->Error()) std::rethrow_exception(_state->Error());
}

Object* AsyncOperation::Awaiter::AssetObject() const {
    return _state->Asset();
}

namespace Detail {

void OperationState::AddCallback(std::function<void()> callback) {
    if (_done) return void(Runtime::Guard("completion callback", callback));
    _callbacks.push_back(std::move(callback));
}

void OperationState::RemoveWaiter(const AsyncOperation::Awaiter& waiter) {
    _waiters.erase(std::remove(_waiters.begin(), _waiters.end(), &waiter), _waiters.end());
}

void OperationState::Succeed(Object* asset) {
    // Stored before Complete, so callbacks and resumed coroutines can already read the asset.
    _asset = Ref<Object>(asset);
    Complete();
}

void OperationState::Fail(std::exception_ptr error) {
    _error = std::move(error);
    Complete();
}

void OperationState::Complete() {
    if (_done) return;
    // Set before the callbacks run: one added from inside a callback then runs at once instead of
    // joining a list that has already been taken.
    _done = true;
    auto callbacks = std::move(_callbacks);
    for (auto& callback : callbacks)
        Runtime::Guard("completion callback", callback);
    // A resumed coroutine may end and destroy other waiters: take them one at a time.
    while (!_waiters.empty()) {
        AsyncOperation::Awaiter* waiter = _waiters.front();
        // Unlisted, and its handle cleared, before the resume, because resuming may destroy the
        // awaiter.
        _waiters.erase(_waiters.begin());
        std::coroutine_handle<> coroutine = std::exchange(waiter->_coroutine, {});
        coroutine.resume();
    }
}

AsyncOperation RunLater(std::function<Object*()> work) {
    auto state = std::make_shared<OperationState>();
    Runtime& runtime = Runtime::Current();
    runtime.Schedule(
        FramePhase::Timers,
        [state, work = std::move(work)] {
            Object* asset = nullptr;
            try {
                asset = work();
            } catch (...) {
                return state->Fail(std::current_exception());
            }
            // Outside the try, so an exception escaping from completion is not recorded as a
            // failure of the work.
            state->Succeed(asset);
        },
        static_cast<int>(runtime.FrameCount() + 1));
    return AsyncOperation(state);
}

} // namespace Detail
} // namespace Engine
