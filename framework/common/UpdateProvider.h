#pragma once
// The update provider: one persistent behaviour that hands the engine's per-frame (scaled delta
// time), physics-step and late-frame calls on to whoever subscribed, in subscription order.
// - The first Instance() makes it on a new object named "UpdateProvider" kept across scene loads,
//   or adopts one placed in a scene (reported through the studio logger, which is silent). Nothing
//   else makes one, so with no subscriber there is none.
// - A callback is named by its target object and method: subscribing the same one twice keeps
//   one. Callbacks subscribed or unsubscribed during a tick take effect from the next tick
//   (unsubscribed ones are skipped at once); a callback whose target is gone is skipped; what a
//   callback throws is logged and the others still run.
// - The provider does not look at its subscribers' enabled state. Its destruction loses the
//   subscriptions it holds; the next Instance() makes a new one.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <deque>
#include <exception>
#include <string>

namespace Selvane::Common {

class UpdateProvider final : public Engine::Behaviour {
    ENGINE_TYPE(UpdateProvider, Engine::Behaviour)
public:
    // A method of an engine object, callable while the object lives.
    template <class... Args> class Callback {
    public:
        template <class C>
        requires std::derived_from<C, Engine::Object> Callback(C& target, void (C::*method)(Args...))
            : _target(&target), _thunk(&Call<C>), _method(std::bit_cast<Method>(method)) {}

        bool operator==(const Callback& other) const {
            return _target.ControlBlock() == other._target.ControlBlock() && _thunk == other._thunk &&
                   _method == other._method;
        }
        // Calls the method when the target still lives.
        void operator()(Args... args) const {
            if (Engine::Object* target = _target.TryGet()) _thunk(*target, _method, args...);
        }
        // The target for log lines: "Name (Full.Class.Name)".
        std::string Target() const {
            const Engine::Object* target = _target.TryGet();
            return target ? target->ToString() : "a destroyed object";
        }

    private:
        using Method = std::array<std::byte, sizeof(void (Engine::Object::*)())>;
        using Thunk = void (*)(Engine::Object&, const Method&, Args...);
        template <class C> static void Call(Engine::Object& target, const Method& method, Args... args) {
            (static_cast<C&>(target).*std::bit_cast<void (C::*)(Args...)>(method))(args...);
        }

        Engine::Ref<Engine::Object> _target;
        Thunk _thunk;
        Method _method;
    };
    using UpdateCallback = Callback<float>;
    using TickCallback = Callback<>;

    UpdateProvider() = default;

    // The current provider, found or made on first use.
    static UpdateProvider* Instance();
    // A current provider exists and has not been destroyed or seen the application quit.
    static bool IsAlive();

    void SubscribeUpdate(const UpdateCallback& update) { OnUpdate.Subscribe(update); }
    void SubscribeFixedUpdate(const TickCallback& fixedUpdate) { OnFixedUpdate.Subscribe(fixedUpdate); }
    void SubscribeLateUpdate(const TickCallback& lateUpdate) { OnLateUpdate.Subscribe(lateUpdate); }
    void UnSubscribeUpdate(const UpdateCallback& update) { OnUpdate.Unsubscribe(update); }
    void UnSubscribeFixedUpdate(const TickCallback& fixedUpdate) { OnFixedUpdate.Unsubscribe(fixedUpdate); }
    void UnSubscribeLateUpdate(const TickCallback& lateUpdate) { OnLateUpdate.Unsubscribe(lateUpdate); }

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override { _alive = false; }
    void OnApplicationQuit() override { _alive = false; }

private:
    // Callbacks in subscription order; removal marks an entry and the list is compacted after a
    // tick, so a tick walks the entries it began with in place (a deque keeps them where they are
    // while callbacks subscribe more).
    template <class... Args> class Event {
    public:
        void Subscribe(const Callback<Args...>& callback) {
            for (const Entry& entry : _entries)
                if (!entry.removed && entry.callback == callback) return;
            _entries.push_back({callback, false});
        }
        void Unsubscribe(const Callback<Args...>& callback) {
            for (Entry& entry : _entries)
                if (!entry.removed && entry.callback == callback) {
                    entry.removed = true;
                    _dirty = true;
                    return;
                }
        }
        void Invoke(Args... args) {
            const std::size_t count = _entries.size();
            for (std::size_t i = 0; i < count; ++i) {
                if (_entries[i].removed) continue;
                try {
                    _entries[i].callback(args...);
                } catch (...) {
                    Engine::Runtime::LogCaught("a tick callback of " + _entries[i].callback.Target());
                }
            }
            if (_dirty) {
                std::erase_if(_entries, [](const Entry& entry) { return entry.removed; });
                _dirty = false;
            }
        }

    private:
        struct Entry {
            Callback<Args...> callback;
            bool removed;
        };
        std::deque<Entry> _entries;
        bool _dirty = false;
    };

    Event<float> OnUpdate;
    Event<> OnFixedUpdate;
    Event<> OnLateUpdate;
    bool _alive = false;
    inline static Engine::Ref<UpdateProvider> _curMgr;
};

} // namespace Selvane::Common
