#pragma once
// A callback with an identity, for the studio's task queue and event buses: they add handlers to
// a callback and later take exactly those handlers away again, which std::function cannot tell.
// An Action holds an ordered list of callables (none, one, or several joined with +). Invoking it
// calls them in order over the list as it stood when the call began, so a handler that adds or
// removes handlers changes the next call, not this one; each callable gets its own copy of the
// arguments. What a handler throws goes on to the caller and the rest of the list is skipped.
// Identity: copies of an Action made from one callable compare equal; a bound method compares
// equal to the same method bound to the same object, however often it is bound.
#include "engine/core/TypeName.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quarvin::Utils {

template <class... Args> class Action {
public:
    // Calls nothing.
    Action() = default;
    // One callable with an identity of its own; it is listed as its type's name and "Invoke".
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, Action> && std::invocable<std::decay_t<F>&, Args...>)
        Action(F&& callable) {
        Entry entry;
        entry.call = std::forward<F>(callable);
        entry.token = std::make_shared<const char>('\0');
        entry.declaringType = &Engine::FullTypeName<std::decay_t<F>>();
        entry.methodName = "Invoke";
        _entries = std::make_shared<const std::vector<Entry>>(1, std::move(entry));
    }
    // `method` of `target`, listed as the method's class and `methodName`; virtual methods dispatch
    // to the object's override.
    template <class T, class C, class R>
    requires std::derived_from<T, C>
    static Action Bind(T* target, R (C::*method)(Args...), std::string methodName) {
        static_assert(sizeof(method) <= sizeof(Entry::method), "a member pointer wider than the key");
        C* object = target;
        Entry entry;
        entry.call = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        entry.target = object;
        std::memcpy(entry.method.data(), &method, sizeof(method));
        entry.declaringType = &Engine::FullTypeName<C>();
        entry.methodName = std::move(methodName);
        return Action(std::vector<Entry>{std::move(entry)});
    }

    // a's callables followed by b's.
    friend Action operator+(const Action& a, const Action& b) {
        if (b.IsEmpty()) return a;
        if (a.IsEmpty()) return b;
        std::vector<Entry> joined = *a._entries;
        joined.insert(joined.end(), b._entries->begin(), b._entries->end());
        return Action(std::move(joined));
    }
    // a without the last run of b's callables in it; a itself when it holds no such run.
    friend Action operator-(const Action& a, const Action& b) {
        if (a.IsEmpty() || b.IsEmpty() || b.Count() > a.Count()) return a;
        const std::vector<Entry>& from = *a._entries;
        const std::vector<Entry>& run = *b._entries;
        for (std::size_t start = from.size() - run.size() + 1; start-- > 0;) {
            if (!std::equal(run.begin(), run.end(), from.begin() + static_cast<std::ptrdiff_t>(start)))
                continue;
            std::vector<Entry> rest(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(start));
            rest.insert(rest.end(), from.begin() + static_cast<std::ptrdiff_t>(start + run.size()),
                        from.end());
            return Action(std::move(rest));
        }
        return a;
    }
    Action& operator+=(const Action& other) { return *this = *this + other; }
    Action& operator-=(const Action& other) { return *this = *this - other; }
    // The same callables in the same order.
    friend bool operator==(const Action& a, const Action& b) {
        if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() == b.IsEmpty();
        return std::equal(a._entries->begin(), a._entries->end(), b._entries->begin(), b._entries->end());
    }

    // Calls every callable of the list as it is now, in order.
    void Invoke(Args... args) const {
        const std::shared_ptr<const std::vector<Entry>> entries = _entries;
        if (!entries) return;
        for (const Entry& entry : *entries)
            entry.call(args...);
    }

    int Count() const { return _entries ? static_cast<int>(_entries->size()) : 0; }
    bool IsEmpty() const { return Count() == 0; }
    // Each callable as an Action of its own, in call order.
    std::vector<Action> GetInvocationList() const {
        std::vector<Action> list;
        if (IsEmpty()) return list;
        for (const Entry& entry : *_entries)
            list.push_back(Action(std::vector<Entry>{entry}));
        return list;
    }
    // The full name of the class that declares the first callable's method ("" when empty).
    const std::string& DeclaringType() const {
        return IsEmpty() ? Nothing() : *_entries->front().declaringType;
    }
    // The first callable's method name ("" when empty).
    const std::string& MethodName() const { return IsEmpty() ? Nothing() : _entries->front().methodName; }

private:
    struct Entry {
        std::function<void(Args...)> call;
        std::shared_ptr<const char> token; // a callable's own identity
        const void* target = nullptr;      // a bound method's identity: the object and the method
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        const std::string* declaringType = nullptr;
        std::string methodName;

        friend bool operator==(const Entry& a, const Entry& b) {
            if (a.token || b.token) return a.token == b.token;
            return a.target == b.target && a.method == b.method && a.declaringType == b.declaringType;
        }
    };

    explicit Action(std::vector<Entry> entries) {
        if (!entries.empty()) _entries = std::make_shared<const std::vector<Entry>>(std::move(entries));
    }
    static const std::string& Nothing() {
        static const std::string empty;
        return empty;
    }

    std::shared_ptr<const std::vector<Entry>> _entries;
};

} // namespace Quarvin::Utils
