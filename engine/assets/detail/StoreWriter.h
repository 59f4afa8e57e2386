#pragma once
// The preferences store's background writer: one write in flight at a time, and only the newest
// snapshot waiting behind it (a newer one replaces a waiting one unwritten), so that a frame hands
// over its changes in a copy and never waits for the disk.
#include "engine/assets/detail/StoreText.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Engine::Detail {

struct StoreSnapshot {
    StoreList entries;
    std::uint64_t changes = 0; // the store's change count when the copy was taken
};

// What the writer knows, counted in the store's changes.
struct WriteReport {
    std::uint64_t handedOver = 0; // the newest snapshot handed over
    std::uint64_t onDisk = 0;     // the newest snapshot whose write completed (synced and renamed)
    std::uint64_t writes = 0;     // writes completed
    std::uint64_t failures = 0;   // writes that failed
    bool lastFailed = false;      // the latest write failed
    std::string lastError;        // its reason
};

class StoreWriter {
public:
    // Runs on the writer thread: writes a snapshot, giving the reason when it could not. It must
    // not touch anything the main thread uses.
    using Write = std::function<std::string(const StoreSnapshot&)>;
    explicit StoreWriter(Write write);
    // Writes what was handed over, then stops.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Queues the snapshot behind the write in flight, replacing one still waiting there. The
    // thread starts with the first hand-over.
    void HandOver(StoreSnapshot snapshot);
    // A snapshot the writer is done with (written, or replaced while it waited), for the next
    // copy to fill: its entries' room is reused. Empty when there is none.
    StoreSnapshot TakeSpare();
    // Blocks until nothing waits and nothing is in flight.
    void WaitIdle();
    bool Idle() const;
    WriteReport Report() const;

private:
    void Run();

    Write _write;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<StoreSnapshot> _next;
    std::optional<StoreSnapshot> _spare;
    bool _busy = false;
    bool _stopping = false;
    WriteReport _report;
    std::thread _thread;
};

} // namespace Engine::Detail
