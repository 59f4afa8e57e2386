/*
 * Passes snapshots from callers to one writer thread through a single slot, _next, and returns
 * used ones through _spare. _mutex guards both slots, the flags and the report. _changed works in
 * both directions: it wakes Run for new work and WaitIdle when a write ends.
 */
#include "engine/assets/detail/StoreWriter.h"

#include <utility>

namespace Engine::Detail {

StoreWriter::StoreWriter(Write write) : _write(std::move(write)) {}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    // Joined with the lock released, since Run needs it to see _stopping; without any hand-over
    // there is no thread to join.
    if (_thread.joinable()) _thread.join();
}

void StoreWriter::HandOver(StoreSnapshot snapshot) {
    {
        std::lock_guard lock(_mutex);
        _report.handedOver = snapshot.changes;
        if (_next && !_spare) _spare = std::move(_next); // replaced unwritten: its room serves again
        _next = std::move(snapshot);
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _changed.notify_all();
}

void StoreWriter::WaitIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_next && !_busy; });
}

bool StoreWriter::Idle() const {
    std::lock_guard lock(_mutex);
    return !_next && !_busy;
}

WriteReport StoreWriter::Report() const {
    std::lock_guard lock(_mutex);
    return _report;
}

StoreSnapshot StoreWriter::TakeSpare() {
    std::lock_guard lock(_mutex);
    StoreSnapshot spare = _spare ? std::move(*_spare) : StoreSnapshot{};
    _spare.reset();
    return spare;
}

void StoreWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _next || _stopping; });
        if (!_next) return; // stopping with nothing left to write
        StoreSnapshot snapshot = std::move(*_next);
        // A moved-from optional still holds a value, so without the reset the loop would write
        // again.
        _next.reset();
        _busy = true;
        // Unlocked during the write, so HandOver can go on: with 5 in flight, 6 and then 7 leave
        // only 7 waiting.
        lock.unlock();
        std::string error;
        try {
            error = _write(snapshot);
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "an unknown error";
        }
        lock.lock();
        _busy = false;
        ++(error.empty() ? _report.writes : _report.failures);
        _report.lastFailed = !error.empty();
        // A failed snapshot is not queued again, and onDisk keeps its earlier count.
        if (error.empty())
            _report.onDisk = snapshot.changes;
        else
            _report.lastError = std::move(error);
        if (!_spare) _spare = std::move(snapshot);
        _changed.notify_all();
    }
}

} // namespace Engine::Detail
