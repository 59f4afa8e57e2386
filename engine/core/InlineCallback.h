#pragma once
// A move-only `void()` callable that keeps small callables (up to 48 bytes: a few pointers, a
// shared or weak pointer or two, a std::function) inside itself, so that the timers and the
// scheduled work of a steady frame cost no heap allocation; larger ones go to the heap.
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

class InlineCallback {
public:
    static constexpr std::size_t Capacity = 48;

    InlineCallback() = default;
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, InlineCallback> &&
             std::is_invocable_r_v<void, std::remove_cvref_t<F>&>)
        InlineCallback(F&& fn) { // NOLINT: converts like std::function
        using Fn = std::remove_cvref_t<F>;
        if constexpr (Fits<Fn>()) {
            ::new (static_cast<void*>(_storage)) Fn(std::forward<F>(fn));
            _ops = &InlineOps<Fn>;
        } else {
            ::new (static_cast<void*>(_storage)) Fn*(new Fn(std::forward<F>(fn)));
            _ops = &HeapOps<Fn>;
        }
    }
    InlineCallback(InlineCallback&& other) noexcept { Take(other); }
    InlineCallback& operator=(InlineCallback&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    InlineCallback(const InlineCallback&) = delete;
    InlineCallback& operator=(const InlineCallback&) = delete;
    ~InlineCallback() { Reset(); }

    explicit operator bool() const { return _ops != nullptr; }
    void operator()() { _ops->call(_storage); }
    // Destroys the callable (and what it captured) now.
    void Reset() {
        if (_ops) _ops->destroy(_storage);
        _ops = nullptr;
    }

private:
    struct Ops {
        void (*call)(void*);
        void (*move)(void* from, void* to); // constructs `to` from `from` and destroys `from`
        void (*destroy)(void*);
    };
    template <class Fn> static constexpr bool Fits() {
        return sizeof(Fn) <= Capacity && alignof(Fn) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<Fn>;
    }
    template <class Fn>
    static constexpr Ops InlineOps{[](void* p) { (*std::launder(static_cast<Fn*>(p)))(); },
                                   [](void* from, void* to) {
                                       Fn* source = std::launder(static_cast<Fn*>(from));
                                       ::new (to) Fn(std::move(*source));
                                       source->~Fn();
                                   },
                                   [](void* p) { std::launder(static_cast<Fn*>(p))->~Fn(); }};
    template <class Fn>
    static constexpr Ops HeapOps{
        [](void* p) { (**std::launder(static_cast<Fn**>(p)))(); },
        [](void* from, void* to) { ::new (to) Fn*(*std::launder(static_cast<Fn**>(from))); },
        [](void* p) { delete *std::launder(static_cast<Fn**>(p)); }};

    void Take(InlineCallback& other) noexcept {
        _ops = std::exchange(other._ops, nullptr);
        if (_ops) _ops->move(other._storage, _storage);
    }

    alignas(std::max_align_t) unsigned char _storage[Capacity];
    const Ops* _ops = nullptr;
};

} // namespace Engine
