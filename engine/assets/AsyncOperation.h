#pragma once
// The completion of work that finishes on a later frame: asynchronous loads of resources and
// scenes. Copies share one operation.
// - It completes once, in the Timers phase of a later frame; IsDone() is true from then on.
// - OnCompleted callbacks run at completion in the order they were added; a callback added after
//   completion runs at once. An error a callback throws is logged and the others still run.
// - co_await suspends until completion and resumes inside it (in Task bodies as in any other
//   coroutine); it rethrows the error of a failed operation. A coroutine destroyed while it waits
//   is never resumed.
#include "engine/core/Object.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

namespace Detail {
class OperationState;
} // namespace Detail

class AsyncOperation {
public:
    // Made by the loaders (Resources::LoadAsync, SceneManager::LoadSceneAsync).
    explicit AsyncOperation(std::shared_ptr<Detail::OperationState> state);

    // True once it completed, successfully or not.
    bool IsDone() const;
    // The error's text once the operation failed; empty otherwise.
    std::string Error() const;
    // Runs `callback` at completion, or at once when it is done already.
    void OnCompleted(std::function<void()> callback);

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<Detail::OperationState> state) : _state(std::move(state)) {}
        // Moves only before it suspends: a suspended awaiter is known by its address.
        Awaiter(Awaiter&& other) noexcept;
        Awaiter& operator=(Awaiter&&) = delete;
        ~Awaiter();
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> coroutine);
        void await_resume() const;

    protected:
        Object* AssetObject() const;

    private:
        friend class Detail::OperationState;
        std::shared_ptr<Detail::OperationState> _state;
        std::coroutine_handle<> _coroutine;
    };
    Awaiter operator co_await() const { return Awaiter(_state); }

protected:
    Object* AssetObject() const;
    std::shared_ptr<Detail::OperationState> _state;
};

// A resource load: the asset once done (null when it is missing, failed or is not a T).
template <class T> class ResourceRequest : public AsyncOperation {
public:
    explicit ResourceRequest(AsyncOperation operation) : AsyncOperation(std::move(operation)) {}
    T* Asset() const { return static_cast<T*>(AssetObject()); }

    class Awaiter : public AsyncOperation::Awaiter {
    public:
        using AsyncOperation::Awaiter::Awaiter;
        T* await_resume() const {
            AsyncOperation::Awaiter::await_resume();
            return static_cast<T*>(AssetObject());
        }
    };
    Awaiter operator co_await() const { return Awaiter(_state); }
};

} // namespace Engine
