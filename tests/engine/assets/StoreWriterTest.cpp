/*
 * Runs StoreWriter against a fake disk whose writes block until the test opens it, so each test
 * decides when a write finishes. HandOver returns while a write is still held, so writing happens
 * on another thread. The tests therefore line up through WaitForAWriteToStart and WaitIdle before
 * they read the disk or the report.
 */
#include "engine/assets/detail/StoreWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

using Engine::Detail::StoreSnapshot;
using Engine::Detail::StoreWriter;

namespace {

// A disk that holds every write until the test lets it through, and fails the ones it is told to.
class HeldDisk {
public:
    // Announces the write before blocking, so the test can act while it is in flight. Waiting
    // releases the mutex, which lets Open take it. The number is noted only after the gate opens,
    // and a write that fails is noted too.
    std::string Write(const StoreSnapshot& snapshot) {
        std::unique_lock lock(_mutex);
        _started = true;
        _changed.notify_all();
        _changed.wait(lock, [this] { return _open; });
        _written.push_back(snapshot.changes);
        return snapshot.changes == _failing ? "disk full" : "";
    }
    // The flag is never reset, so this marks the first write; later calls return at once.
    void WaitForAWriteToStart() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _started; });
    }
    void Open() {
        std::lock_guard lock(_mutex);
        _open = true;
        _changed.notify_all();
    }
    void Fail(std::uint64_t changes) { _failing = changes; }
    std::vector<std::uint64_t> Written() {
        std::lock_guard lock(_mutex);
        return _written;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _started = false, _open = false;
    std::uint64_t _failing = 0;
    std::vector<std::uint64_t> _written;
};

// The change number doubles as the money: Snapshot(3) holds Money 3.0 and changes 3.
StoreSnapshot Snapshot(std::uint64_t changes) {
    return {{{"Money", static_cast<float>(changes)}}, changes};
}

TEST(StoreWriter, KeepsOneWriteInFlightAndOnlyTheNewestSnapshotBehindIt) {
    HeldDisk disk;
    // The writer calls the disk by reference, so the disk is declared first and destroyed last.
    StoreWriter writer([&](const StoreSnapshot& s) { return disk.Write(s); });
    writer.HandOver(Snapshot(1));
    // Without this wait, snapshot 1 could still be queued when 2 arrives and be replaced by it.
    disk.WaitForAWriteToStart();
    writer.HandOver(Snapshot(2));
    writer.HandOver(Snapshot(3));
    writer.HandOver(Snapshot(4));
    EXPECT_FALSE(writer.Idle());
    EXPECT_EQ(writer.Report().handedOver, 4u);
    EXPECT_EQ(writer.Report().onDisk, 0u);
    disk.Open();
    writer.WaitIdle();
    EXPECT_EQ(disk.Written(), (std::vector<std::uint64_t>{1, 4})) << "2 and 3 were replaced unwritten";
    EXPECT_EQ(writer.Report().onDisk, 4u);
    EXPECT_EQ(writer.Report().writes, 2u);
    EXPECT_FALSE(writer.Report().lastFailed);
}

TEST(StoreWriter, AFailedWriteIsReportedAndLeavesWhatIsOnDisk) {
    HeldDisk disk;
    disk.Open();
    disk.Fail(2);
    StoreWriter writer([&](const StoreSnapshot& s) { return disk.Write(s); });
    writer.HandOver(Snapshot(1));
    // Waits for 1 to land, else 2 could take its place unwritten and onDisk could not be 1.
    writer.WaitIdle();
    writer.HandOver(Snapshot(2));
    writer.WaitIdle();
    const Engine::Detail::WriteReport report = writer.Report();
    EXPECT_EQ(report.onDisk, 1u);
    EXPECT_EQ(report.failures, 1u);
    EXPECT_TRUE(report.lastFailed);
    EXPECT_EQ(report.lastError, "disk full");
}

TEST(StoreWriter, StoppingWritesWhatWasHandedOverFirst) {
    HeldDisk disk;
    {
        StoreWriter writer([&](const StoreSnapshot& s) { return disk.Write(s); });
        writer.HandOver(Snapshot(1));
        disk.WaitForAWriteToStart();
        writer.HandOver(Snapshot(2));
        // Opened before the scope ends: the writer's destructor has to see both writes through,
        // and a held write cannot return.
        disk.Open();
    }
    EXPECT_EQ(disk.Written(), (std::vector<std::uint64_t>{1, 2}));
}

TEST(StoreWriter, AWriteThatThrowsIsAFailureNotACrash) {
    StoreWriter writer(
        [](const StoreSnapshot&) -> std::string { throw std::runtime_error("out of memory"); });
    writer.HandOver(Snapshot(1));
    writer.WaitIdle();
    EXPECT_EQ(writer.Report().failures, 1u);
    EXPECT_EQ(writer.Report().lastError, "out of memory");
}

} // namespace
