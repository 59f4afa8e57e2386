#pragma once
// Forward declarations of the core module's types.
namespace Engine {
class Object;
class GameObject;
class Component;
class Behaviour;
class Transform;
class Scene;
class Runtime;
class Clock;
class ManualClock;
struct TypeInfo;
template <class T> class Ref;
} // namespace Engine
