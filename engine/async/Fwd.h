#pragma once
// Forward declarations of the async module's types.
namespace Engine {
template <class T = void> class Task;
template <class T = void> class TaskCompletionSource;
class CancellationToken;
class CancellationTokenSource;
class CancellationRegistration;
class Routine;
class RoutineHandle;
struct NextFrame;
struct WaitForEndOfFrame;
struct WaitForFixedUpdate;
struct WaitForSeconds;
struct WaitFrames;
} // namespace Engine
