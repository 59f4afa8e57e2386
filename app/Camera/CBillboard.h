#pragma once
// Keeps a world-space canvas (a health bar, a label) turned to the main camera: every late frame
// it faces the camera's side with the camera's up, can lock its tilt, and can mirror its x scale
// by which way its parent faces. It turns while enabled, also after being disabled and enabled
// again, as pooled objects are. Without a main camera it stays as it is; without a canvas of its
// own it still turns.
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Canvas.h"
#include "framework/ecs/EntityComponent.h"

class CBillboard final : public Tarnix::Core::EntityComponent<CBillboard> {
    ENGINE_TYPE(CBillboard, Tarnix::Core::EntityComponent<CBillboard>)
public:
    CBillboard() = default;
    static void Describe(Engine::TypeBuilder<CBillboard>& type);

    float _normalFLip = 1;
    float bodyScale = 0; // the local x scale at creation
    bool _flipTransform = false;
    bool _lockX = false;
    Engine::Vector3 _vScale{0}; // the last scale written by the flip
    Engine::Ref<Engine::Transform> tr;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Disposable updDisp; // the late-frame turn

protected:
    void OnComponentCreation() override;
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    void UpdateBillboard();
    void LockX();
};
