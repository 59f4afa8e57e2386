/*
 * Eases between virtual cameras by keeping the last written pose: a switch freezes it as the
 * start, and later frames mix it with the live camera's fresh pose.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

void CameraBrain::LateUpdate() {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) return; // nothing to follow: the view stays where it is
    const float dt = Time::deltaTime();
    const CameraPose target = live->State(dt);
    if (live != _active.TryGet()) {
        _active = live;
        // The first camera ever followed cuts, as there is no earlier view to blend from.
        _blending = _hasOutput && defaultBlend.duration > 0;
        // Switching during a blend starts from the mixed view, so the picture does not jump.
        _blendFrom = _output;
        _blendElapsed = 0;
    }
    CameraPose pose = target;
    if (_blending) {
        _blendElapsed += dt;
        // With a duration of 2, 0.5 seconds gives u = 0.25.
        const float u = std::min(1.0f, _blendElapsed / defaultBlend.duration);
        if (u < 1)
            pose = CameraPose::Lerp(_blendFrom, target, Eases::Evaluate(defaultBlend.ease, u));
        else
            _blending = false;
    }
    _output = pose;
    _hasOutput = true;
    transform().position(pose.position);
    transform().rotation(pose.rotation);
    if (lens) lens(pose);
}

ENGINE_REGISTER(CameraBrain);
ENGINE_REGISTER(CameraBlend);

} // namespace Engine
