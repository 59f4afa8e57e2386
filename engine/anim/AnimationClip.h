#pragma once
// A clip: curves over time for transform values of an object and its descendants, found by
// their path below the animated root ("" is the root itself, "Body/Barrel" a grandchild). Clips
// are shared read-only between the components that play them.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Fwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class AnimatedProperty : std::uint8_t {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
};

struct ClipCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    AnimationCurve curve;
};

// A call a clip makes when its playback passes `time`: the animator's object's behaviours that
// list a bindable method of that name (see TypeBuilder::Method) have it called.
struct AnimationEvent {
    float time = 0; // seconds into the clip
    std::string functionName;
};

class AnimationClip {
public:
    std::string name;
    float length = 0; // seconds
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events{};

    // Poses the hierarchy under `root` at `time` (wrapped when the clip loops, else clamped to
    // it), moving each value from where it is towards the clip's by `weight` (1 sets it).
    // Curves whose path names no object are skipped.
    void Sample(Transform& root, float time, float weight = 1) const;
};

} // namespace Engine
