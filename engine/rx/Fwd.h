/*
 * Lets headers name the stream types in references and signatures without including their
 * definitions, which code that creates or uses the objects still needs.
 */
#pragma once
// Forward declarations of the reactive-streams module's types.
namespace Engine {
struct Unit;
class IDisposable;
class Disposable;
class CompositeDisposable;
// The Unit default stands only here; repeating it on the definition would not compile.
template <class T = Unit> class Observable;
template <class T> class Observer;
template <class T> class Subject;
template <class T> class ReadOnlyReactiveProperty;
// An alias, so both names are one type.
template <class T> using IReadOnlyReactiveProperty = ReadOnlyReactiveProperty<T>;
template <class T> class ReactiveProperty;
template <class T = Unit> class ReactiveCommand;
template <class T> class ReactiveCollection;
template <class T> struct CollectionAddEvent;
template <class T> struct CollectionRemoveEvent;
template <class T> class FirstAwaiter;
} // namespace Engine
