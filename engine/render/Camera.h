#pragma once
// A camera draws the renderers, particle systems and trails on the layers of its culling mask
// (opaque surfaces first, then the blended ones from far to near), then the world-space interface
// it shows, in depth order with the other enabled cameras, into its target texture or onto the
// screen. It looks along its transform's forward (+z), y up, x right.
//
// Screen points are pixels of the screen, counted from the bottom-left corner; their z is the
// distance in front of the camera along its view axis. A camera that draws into a texture draws
// the view the screen would show at the texture's size (a scene drawn at a lower resolution and
// then stretched over the screen), so a touch converts the same way whatever it draws into.
// Conversions hold without a GL device (they read the screen size from Screen).
#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/render/Fwd.h"

#include <vector>

namespace Engine {

// What a camera does to its target before drawing: the sky, a flat colour, only the depth, or
// nothing (it draws over what is there).
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera final : public Behaviour {
    ENGINE_TYPE(Camera, Behaviour)
public:
    ~Camera() override;

    // ---- Finding cameras
    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // ---- Projection
    bool orthographic() const { return _orthographic; }
    void orthographic(bool value) { _orthographic = value; }
    float fieldOfView() const { return _fieldOfView; } // vertical, degrees
    void fieldOfView(float degrees) { _fieldOfView = degrees; }
    float orthographicSize() const { return _orthographicSize; } // half the view's height
    void orthographicSize(float value) { _orthographicSize = value; }
    float nearClipPlane() const { return _near; }
    void nearClipPlane(float value) { _near = value; }
    float farClipPlane() const { return _far; }
    void farClipPlane(float value) { _far = value; }

    // ---- Drawing
    float depth() const { return _depth; } // lower draws first
    void depth(float value) { _depth = value; }
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void clearFlags(CameraClearFlags value) { _clearFlags = value; }
    Color backgroundColor() const { return _background; }
    void backgroundColor(const Color& value) { _background = value; }
    int cullingMask() const { return _cullingMask; }
    void cullingMask(int mask) { _cullingMask = mask; }
    RenderTexture* targetTexture() const;
    void targetTexture(RenderTexture* texture);
    // Called just before this camera draws, each frame (effects move targets and blit here).
    Listeners& OnPreRender() { return _onPreRender; }

    // ---- Sizes and matrices (the pixels of the target: the texture when one is set)
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const; // OpenGL clip space

    // ---- Conversions
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // The ray from the near plane through the screen point (its z is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;

    static void Describe(TypeBuilder<Camera>& type) {
        type.Field("orthographic", &Camera::_orthographic)
            .Field("fieldOfView", &Camera::_fieldOfView)
            .Field("orthographicSize", &Camera::_orthographicSize)
            .Field("nearClipPlane", &Camera::_near)
            .Field("farClipPlane", &Camera::_far)
            .Field("depth", &Camera::_depth)
            .Field("clearFlags", &Camera::_clearFlags)
            .Field("backgroundColor", &Camera::_background)
            .Field("cullingMask", &Camera::_cullingMask);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Camera space with +z forward, from the camera's position and rotation (its scale is ignored).
    Matrix4x4 CameraToWorld() const;
    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    float _depth = 0.0f;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _background{0.19f, 0.30f, 0.47f, 1.0f};
    int _cullingMask = -1;
    Ref<RenderTexture> _target;
    Listeners _onPreRender;
};

} // namespace Engine
