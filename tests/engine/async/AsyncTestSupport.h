#pragma once
// Shared pieces of the async tests: a behaviour whose hooks run test code, a counter of live
// locals (to see a frame unwind), a gate awaitable that is not the async module's own, and a
// fixture with a fresh engine on a manual clock and a log capture. What the coroutines write to
// lives in the fixture, declared before the engine: frames still pending when a test ends unwind
// while the engine shuts down.
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace AsyncTests {

class Host : public Engine::Behaviour {
    ENGINE_TYPE(Host, Engine::Behaviour)
public:
    std::function<void(Host&)> onStart, onUpdate, onLateUpdate;

protected:
    void Start() override { Run(onStart); }
    void Update() override { Run(onUpdate); }
    void LateUpdate() override { Run(onLateUpdate); }

private:
    void Run(const std::function<void(Host&)>& hook) {
        if (hook) hook(*this);
    }
};

// Counts the instances alive: a local of a coroutine body shows whether its frame has unwound.
struct LiveLocal {
    explicit LiveLocal(int& count) : _count(count) { ++_count; }
    LiveLocal(const LiveLocal&) = delete;
    LiveLocal& operator=(const LiveLocal&) = delete;
    ~LiveLocal() { --_count; }

private:
    int& _count;
};

// An awaitable the test opens by hand, standing for awaitables of other modules.
class Gate {
public:
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) { _waiting = waiting; }
    void await_resume() const {}
    void Open() { std::exchange(_waiting, {}).resume(); }
    bool Waiting() const { return static_cast<bool>(_waiting); }

private:
    std::coroutine_handle<> _waiting;
};

class AsyncTest : public ::testing::Test {
protected:
    // A behaviour on a new active object.
    Host& MakeHost(const std::string& name = "host") {
        return *Engine::GameObject::Create(name)->AddComponent<Host>();
    }
    int Exceptions() const {
        return log.Count(Engine::LogType::Exception) + log.Count(Engine::LogType::Error);
    }

    std::vector<std::string> journal;
    std::vector<int> frames;
    int alive = 0; // locals of coroutine bodies still alive
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

} // namespace AsyncTests
