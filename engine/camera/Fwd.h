#pragma once
// Forward declarations of the camera module's types.
namespace Engine {
struct CameraPose;
struct CameraBlend;
class VirtualCamera;
class VirtualCameraExtension;
class CameraBrain;
enum class CameraStage;
} // namespace Engine
