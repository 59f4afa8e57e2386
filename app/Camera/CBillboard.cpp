#include "app/Camera/CBillboard.h"

#include "engine/core/GameObject.h"
#include "engine/rx/Observable.h"
#include "framework/studio/U.h"

ENGINE_REGISTER(CBillboard);

void CBillboard::Describe(Engine::TypeBuilder<CBillboard>& type) {
    type.Field("_normalFLip", &CBillboard::_normalFLip)
        .Field("_flipTransform", &CBillboard::_flipTransform)
        .Field("_lockX", &CBillboard::_lockX);
}

void CBillboard::OnComponentCreation() {
    tr = &transform();
    canvas = GetComponent<Engine::Canvas>();
    // Looked up once, at creation: a camera that becomes the main one later is not picked up.
    _camera = Engine::Camera::main();
    if (canvas) canvas->worldCamera(_camera.TryGet());
    bodyScale = tr->localScale().x;
}

// Subscribed at every enable rather than once at creation, so that a billboard on a pooled
// object still turns after its first reuse.
void CBillboard::OnComponentEnable() {
    updDisp.Dispose();
    updDisp = Engine::Observable<Engine::Unit>::EveryLateUpdate().Subscribe([this] { UpdateBillboard(); });
}

void CBillboard::OnComponentDisable() {
    U::Disp::KillAll({updDisp});
}

void CBillboard::UpdateBillboard() {
    if (!_camera) return;
    const Engine::Quaternion r = _camera->transform().rotation();
    // The target lies one unit along the camera's backward axis from this object, not at the
    // camera itself, so billboards under one camera stay parallel wherever they stand.
    tr->LookAt(tr->position() + r * Engine::Vector3(0, 0, -1), r * Engine::Vector3(0, 1, 0));
    if (_lockX) LockX();
    if (!_flipTransform || !tr->parent()) return;
    Engine::Vector3 scale = tr->localScale();
    // Computed from bodyScale, not the current scale, so the sign does not alternate between
    // frames: with bodyScale 2 and _normalFLip 1, x is 2 while the parent's forward y is positive,
    // otherwise -2.
    scale.x = tr->parent()->forward().y > 0 ? bodyScale * _normalFLip : -(bodyScale * _normalFLip);
    tr->localScale(scale);
    _vScale = scale;
}

void CBillboard::LockX() {
    const Engine::Vector3 angles = tr->localEulerAngles();
    tr->localEulerAngles({-90, angles.y, angles.z});
}
