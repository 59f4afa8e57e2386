#pragma once
// Sits on the main camera and follows the live virtual camera in LateUpdate (after everything
// has moved), on game time. When the live camera changes it blends from the view it had to the
// new camera's moving pose over the blend's duration; a blend of zero seconds cuts. It writes the
// position and rotation to its own transform and hands each pose to its lens, through which the
// render camera takes the field of view (see render/RenderCameraLens.h).
#include "engine/camera/CameraPose.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace Engine {

struct CameraBlend {
    ENGINE_RECORD(CameraBlend)
public:
    float duration = 2;
    Ease ease = Ease::InOutSine;

    static void Describe(TypeBuilder<CameraBlend>& type) {
        type.Field("duration", &CameraBlend::duration).Field("ease", &CameraBlend::ease);
    }
};

class CameraBrain final : public Behaviour {
    ENGINE_TYPE(CameraBrain, Behaviour)
public:
    CameraBrain() = default;

    CameraBlend defaultBlend;
    // Called with every pose written; empty by default.
    std::function<void(const CameraPose&)> lens;

    // The virtual camera followed now (the one being blended to during a blend), or null.
    VirtualCamera* ActiveCamera() const { return _active.TryGet(); }
    bool IsBlending() const { return _blending; }
    // The pose written last.
    const CameraPose& Output() const { return _output; }

    static void Describe(TypeBuilder<CameraBrain>& type) {
        type.Field("defaultBlend", &CameraBrain::defaultBlend);
    }

protected:
    void LateUpdate() override;

private:
    Ref<VirtualCamera> _active;
    CameraPose _output;
    CameraPose _blendFrom;
    float _blendElapsed = 0;
    bool _blending = false;
    bool _hasOutput = false;
};

} // namespace Engine
