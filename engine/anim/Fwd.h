#pragma once
// Forward declarations of the animation module's types.
namespace Engine {
struct Keyframe;
class AnimationCurve;
class Gradient;
class AnimationClip;
class AnimationState;
class Animation;
class AnimatorController;
struct AnimatorStateInfo;
class Animator;
} // namespace Engine
