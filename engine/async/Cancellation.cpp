/*
 * Keeps one shared state behind a source, its copies and its tokens: a flag that is never cleared,
 * the callbacks waiting on it and a timer. Cancel sets the flag and drains the callbacks that
 * Register queued. Registrations and the timer's callback point back weakly, so neither keeps the
 * state alive. The state has no lock, so its users must share one thread.
 */
#include "engine/async/Cancellation.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {
struct CancellationState {
    bool canceled = false;
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks; // registration order
    TimerHandle timer;

    void Cancel() {
        if (canceled) return;
        // Set before the callbacks run: one that cancels again returns at once, and one that
        // registers another has it called directly, not queued behind the loop.
        canceled = true;
        timer.Cancel();
        // Taken one at a time: a callback may dispose registrations that have not run yet.
        while (!callbacks.empty()) {
            std::function<void()> callback = std::move(callbacks.front().second);
            callbacks.erase(callbacks.begin());
            Runtime::Guard("cancellation callback", callback);
        }
    }
};
} // namespace Detail

CancellationRegistration::CancellationRegistration(std::weak_ptr<Detail::CancellationState> state,
                                                   std::uint64_t id)
    : _state(std::move(state)), _id(id) {}

void CancellationRegistration::Dispose() {
    std::shared_ptr<Detail::CancellationState> state = _state.lock();
    _state.reset();
    if (!state) return;
    auto& callbacks = state->callbacks;
    callbacks.erase(
        std::remove_if(callbacks.begin(), callbacks.end(), [&](const auto& c) { return c.first == _id; }),
        callbacks.end());
}

bool CancellationToken::IsCancellationRequested() const {
    return _state && _state->canceled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    if (_state->canceled) {
        // Not guarded as in Cancel: an exception from the callback reaches the caller of Register.
        callback();
        return {};
    }
    // Ids count up and are not reused, so an old registration cannot remove a newer callback.
    const std::uint64_t id = _state->nextId++;
    _state->callbacks.emplace_back(id, std::move(callback));
    return CancellationRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<Detail::CancellationState>()) {}

void CancellationTokenSource::Cancel() {
    // Held here: a callback may end the task that owns this source.
    std::shared_ptr<Detail::CancellationState> state = _state;
    state->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds, TimeBase base) {
    if (_state->canceled) return;
    // CancelAfter(5) followed 2 seconds later by CancelAfter(10) cancels at 12, not at 5.
    _state->timer.Cancel();
    std::weak_ptr<Detail::CancellationState> weak = _state;
    _state->timer = Runtime::Current().After(base, seconds, [weak] {
        if (std::shared_ptr<Detail::CancellationState> state = weak.lock()) state->Cancel();
    });
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return _state->canceled;
}

} // namespace Engine
