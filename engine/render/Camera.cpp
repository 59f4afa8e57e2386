/*
 * Tracks the enabled cameras and converts points between world, viewport and screen. Conversions
 * pass through a camera space with +z forward: WorldToViewportPoint multiplies by the matrices,
 * ViewportToWorldPoint goes back by trigonometry, and the screen versions only scale by the screen
 * size.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Registry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace Detail {
EnabledList<Camera>& Cameras() {
    static EnabledList<Camera> list;
    return list;
}
} // namespace Detail

// The list holds plain pointers, so a camera must be out of it before its memory goes.
Camera::~Camera() {
    Detail::Cameras().Remove(this);
}
void Camera::OnEnable() {
    Detail::Cameras().Add(this);
}
void Camera::OnDisable() {
    Detail::Cameras().Remove(this);
}

Camera* Camera::main() {
    for (Camera* c : Detail::Cameras().Items())
        if (c->gameObject().CompareTag("MainCamera") && !c->IsDestroyed()) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return Detail::Cameras().Items();
}

RenderTexture* Camera::targetTexture() const {
    return _target.TryGet();
}
void Camera::targetTexture(RenderTexture* texture) {
    _target = Ref<RenderTexture>(texture);
}

int Camera::pixelWidth() const {
    RenderTexture* t = targetTexture();
    return t ? t->width() : Screen::width();
}

int Camera::pixelHeight() const {
    RenderTexture* t = targetTexture();
    return t ? t->height() : Screen::height();
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

Matrix4x4 Camera::CameraToWorld() const {
    const Transform& t = transform();
    // Normalizing keeps a rotation that has drifted from unit length from scaling the matrix.
    return glm::translate(Matrix4x4(1), t.position()) * glm::mat4_cast(glm::normalize(t.rotation()));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return glm::inverse(CameraToWorld());
}

Matrix4x4 Camera::projectionMatrix() const {
    // Camera space looks along +z with x right and y up: the left-handed projections keep that.
    if (_orthographic) {
        // Half extents: size 5 at aspect 2 gives h 5 and w 10, a view 20 wide and 10 high.
        const float h = _orthographicSize, w = _orthographicSize * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, _near, _far);
    }
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect(), _near, _far);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1);
    const Vector4 clip = projectionMatrix() * view;
    // In perspective clip.w is the depth along the view axis, so a point level with the camera
    // would divide by zero.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // Maps -1..1 to 0..1. The z is the view depth, not the clip depth, which is what
    // ViewportToWorldPoint takes back.
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1, depth = viewport.z;
    float halfHeight = _orthographicSize;
    // The perspective view widens with depth: at 60 degrees and depth 10 the half height is 10 *
    // tan(30°), about 5.77.
    if (!_orthographic) halfHeight = depth * std::tan(glm::radians(_fieldOfView) * 0.5f);
    const Vector4 view(nx * halfHeight * aspect(), ny * halfHeight, depth, 1);
    return Vector3(CameraToWorld() * view);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(std::max(1, Screen::width())),
                                 screen.y / static_cast<float>(std::max(1, Screen::height())), screen.z});
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    // Two points at different depths give the direction for both projections: spreading out in
    // perspective, parallel to the view axis in orthographic.
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, _near});
    const Vector3 further = ScreenToWorldPoint({screen.x, screen.y, _near + 1});
    return Ray(nearPoint, further - nearPoint);
}

ENGINE_REGISTER(Camera);

} // namespace Engine
