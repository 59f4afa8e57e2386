#pragma once
// The standard easing set: how a tween's progress (0 at its start, 1 at its end) is shaped over
// its time. Names read as in the design documents ("InOutSine", "OutBack"); the In forms start
// slowly, the Out forms end slowly, the InOut forms do both. Back overshoots, Elastic rings and
// Bounce bounces, so those leave [0, 1] or turn back on the way; all others rise steadily.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
constexpr int EaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The ease of every tween that is not given one: quick at first, settling gently at the end.
// Sequences run their own timeline linearly unless given an ease.
constexpr Ease DefaultEase = Ease::OutQuad;

namespace Eases {
// The eased progress at `t`; t is clamped to [0, 1], and every ease gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);
// The ease's name, e.g. "InOutSine".
std::string_view Name(Ease ease);
// The ease with that exact name, or nothing.
std::optional<Ease> Parse(std::string_view name);
} // namespace Eases

} // namespace Engine
