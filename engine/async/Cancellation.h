#pragma once
// Cancellation: a source that decides, and the tokens it hands to the waits it may end. A wait
// given a token throws OperationCanceledException when the token is cancelled before or while it
// waits. Callbacks run synchronously inside Cancel, in registration order; one that throws is
// logged and the others still run. Copies of a source or a token share one cancellation.
#include "engine/async/Fwd.h"
#include "engine/core/FramePhase.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

namespace Detail {
struct CancellationState;
} // namespace Detail

// One registered callback; disposing twice, or after the callback ran, does nothing.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    void Dispose();

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id);
    std::weak_ptr<Detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    // False for a default token, which no source can cancel.
    bool CanBeCanceled() const { return _state != nullptr; }
    // Throws OperationCanceledException once cancellation has been requested.
    void ThrowIfCancellationRequested() const;
    // Calls `callback` on cancellation, or at once when it has already been requested.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<Detail::CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();

    // Requests cancellation and runs the callbacks; later calls do nothing.
    void Cancel();
    // Cancels once `seconds` have passed on the time base (real time unless asked); a later call
    // replaces the pending timer. The timer keeps running while any token of the source lives.
    void CancelAfter(double seconds, TimeBase base = TimeBase::Real);
    bool IsCancellationRequested() const;
    CancellationToken Token() const { return CancellationToken(_state); }

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

} // namespace Engine
