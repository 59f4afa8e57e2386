#pragma once
// The producer's side of an AsyncOperation.
#include "engine/assets/AsyncOperation.h"

#include <exception>
#include <vector>

namespace Engine::Detail {

class OperationState {
public:
    bool Done() const { return _done; }
    const std::exception_ptr& Error() const { return _error; }
    Object* Asset() const { return _asset.TryGet(); }
    void AddCallback(std::function<void()> callback);
    void AddWaiter(AsyncOperation::Awaiter& waiter) { _waiters.push_back(&waiter); }
    void RemoveWaiter(const AsyncOperation::Awaiter& waiter);

    // Completes once: callbacks run, then waiting coroutines resume.
    void Succeed(Object* asset);
    void Fail(std::exception_ptr error);

private:
    void Complete();
    bool _done = false;
    std::exception_ptr _error;
    Ref<Object> _asset;
    std::vector<std::function<void()>> _callbacks;
    std::vector<AsyncOperation::Awaiter*> _waiters;
};

// Runs `work` in the Timers phase of the next frame of the running engine and completes the
// operation with what it returns, or with what it throws.
AsyncOperation RunLater(std::function<Object*()> work);

} // namespace Engine::Detail
